#pragma once
// A run without a window: run control over the document view, drawing into
// the path store without a picture, its messages going to a Ui. The parts
// live here in the order the controller needs them.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ui.h"
#include "cli/run_arguments.h"
#include "cli/run_document.h"
#include "cli/run_scratch.h"
#include "interp/persistent_store.h"
#include "run/run_controller.h"
#include "sim/colours_line.h"
#include "sim/motion_drawing.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet::cli {

// The moves of a run without a picture: the extents take in every point,
// nothing is drawn. The scale and the view centre are the view's, so arcs
// are divided as on a drawing area of that view.
class SilentMotionDrawing final : public MotionDrawing {
 public:
  SilentMotionDrawing(const ViewState& view, DrawingExtents& extents) : view_(view), extents_(extents) {}

  Real Scale() const override { return view_.Scale; }
  Vec3 ViewCentre() const override { return view_.ViewCentre; }
  void TakeInExtents(const Vec3& machine) override { extents_.UpdateExtents(machine); }
  void SetLinePen(Colour, MoveLineStyle) override {}
  void LineTo(const Vec3&, bool) override {}
  void EraseToolMark() override {}

 private:
  const ViewState& view_;
  DrawingExtents& extents_;
};

class HeadlessRun {
 public:
  // The view is --view (or the option BView), the drawing area --size. The
  // path store and the files of the straight and DNC paths go to `scratch`.
  HeadlessRun(RunArguments& arguments, DocumentView& document, PersistentStore& data, Ui& ui,
              const RunScratchFolder& scratch);

  // Shows program `program`, rewinds to it, sets the switches and runs until
  // the run comes to rest or `maxBlocks` blocks were stepped. False when
  // Rewind refused to start (it has said why).
  bool Run(std::size_t program, const RunSwitches& switches, std::uint64_t maxBlocks);

  RunController& Controller() { return controller_; }
  const RunController& Controller() const { return controller_; }
  PathStore& Paths() { return paths_; }
  PathRecord& RedrawOrigin() { return redrawOrigin_; }
  ViewState& View() { return view_; }
  DrawingExtents& Extents() { return extents_; }
  const DrawingExtents& Extents() const { return extents_; }

 private:
  DocumentView& document_;
  PathStore paths_;
  ViewState view_;
  DrawingExtents extents_;
  PathRecord redrawOrigin_;
  LineColourState lineColours_;
  SilentMotionDrawing motion_;
  NoKeysDown keys_;
  RunView runView_;  // no window: every display call does nothing
  RunController controller_;
};

// The switches of the run: the optional stop and block skip of the options
// (OP_Stop, OP_Skip), turned on by --optional-stop and --skip, the fast
// drawing mode of the option ResultMode, and the straight and DNC paths,
// on only when --straight-path or --dnc-path names a file for them (the
// start-up options ST_Path and Dnc_Path name none).
RunSwitches SwitchesOf(const RunArguments& arguments);

}  // namespace osmet::cli
