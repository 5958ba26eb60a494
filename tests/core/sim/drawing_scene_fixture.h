/*
 * Builds the state a DrawingScene reads from and lets each test fill the path store record by
 * record. The constructor starts from the default settings options with the mesh, box, axis and
 * work point hidden, so a canvas receives only what the records draw. It also makes the redraw
 * origin a rapid record in the background colour. Scene bundles the members into a DrawingScene
 * each time it is called, so changes made to them before the call are seen. Of then filters what
 * the canvas recorded by operation.
 */
#pragma once
// A path store, view and options for the tests of redraw and rendering, with
// helpers to append records and to read back what a recording canvas got.

#include <gtest/gtest.h>

#include <vector>

#include "options/colours.h"
#include "options/option_defaults.h"
#include "sim/canvas_recording.h"
#include "sim/path_store.h"
#include "sim/redraw.h"
#include "support/temp_dir.h"

namespace osmet::test {

// Colours the helpers use: red cuts and silver rapids on a black background.
inline constexpr Colour kCut = colours::kRed;
inline constexpr Colour kRapid = colours::kSilver;
inline constexpr Colour kBackground = colours::kBlack;

class DrawingSceneTest : public ::testing::Test {
 public:
  // dir is declared before store and so is built first, which the store's file path needs; keep
  // that order.
  DrawingSceneTest() : options(SettingsDefaultOptions()), store(dir.File("Tmp0001.$$$")) {
    options.SetShowMesh(false);
    options.SetShowBox(false);
    options.SetShowAxis(false);
    options.SetShowWorkPoint(false);
    view.AreaWidth = 800;
    view.AreaHeight = 600;  // origin (400, 300)
    origin.Kind = path_kind::kRapid;
    origin.Colour = kBackground;
  }

  DrawingScene Scene() { return {store, origin, view, extents, mark, options, marks, tolerances, drawTuned}; }

  // Straight records are always in the XY plane and carry only their end point.
  void Straight(std::int32_t kind, Vec3 to, Colour colour) {
    PathRecord record;
    record.Kind = kind;
    record.Plane = path_plane::kXY;
    record.X = to.x;
    record.Y = to.y;
    record.Z = to.z;
    record.Colour = colour;
    store.Append(record);
  }
  void Cut(Vec3 to) { Straight(path_kind::kCut, to, kCut); }
  void Rapid(Vec3 to) { Straight(path_kind::kRapid, to, kRapid); }

  // An arc record: end point and centre - start in the record's slots.
  void Arc(std::int32_t kind, std::int32_t plane, Vec3 to, Vec3 offsets, Colour colour = kCut) {
    PathRecord record;
    record.Kind = kind;
    record.Plane = plane;
    record.X = to.x;
    record.Y = to.y;
    record.Z = to.z;
    record.I = offsets.x;
    record.J = offsets.y;
    record.K = offsets.z;
    record.Colour = colour;
    store.Append(record);
  }

  // The pointers point into canvas.Commands(), so they stay valid only while the canvas lives and
  // records nothing further.
  static std::vector<const CanvasCommand*> Of(const RecordingCanvas& canvas, CanvasOp op) {
    std::vector<const CanvasCommand*> found;
    for (const CanvasCommand& command : canvas.Commands()) {
      if (command.op == op) found.push_back(&command);
    }
    return found;
  }

  TempDir dir;
  OptionsBlock options;
  PathStore store;
  PathRecord origin;
  ViewState view;
  DrawingExtents extents;
  ToolMark mark;
  MarkSetting marks;
  MotionTolerances tolerances;
  // Handed to the scene as it stands; a test that needs it on sets it before calling Scene.
  bool drawTuned = false;
};

}  // namespace osmet::test
