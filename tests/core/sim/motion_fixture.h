#pragma once
// A machine state, run fields, options, path store and drawing for the tests
// of the moves, with helpers to set up one block.

#include <gtest/gtest.h>

#include "interp/letters.h"
#include "interp/machine_state.h"
#include "interp/modal_record.h"
#include "interp/run_fields.h"
#include "recording_motion_drawing.h"
#include "sim/motion_move.h"
#include "sim/path_store.h"
#include "support/temp_dir.h"

namespace osmet::test {

inline constexpr Colour kCutColour = 0x000000FF;
inline constexpr Colour kRapidColour = 0x00C0C0C0;

class MotionTest : public ::testing::Test {
 public:
  MotionTest() {
    settings.RapidRate = 5000;
    settings.RapidColour = kRapidColour;
    state.ModalRecord[kPlaneGroup] = 17;
    state.ModalRecord[kFeedModeGroup] = 94;
    state.ModalRecord[kSurfaceSpeedGroup] = 97;
    state.ModalRecord[kOneShotG] = -1;
  }

  void UseLathe() {
    fields.MillingMode = false;
    state.ModalRecord[kPlaneGroup] = 18;
    state.ModalRecord[kFeedModeGroup] = 99;
  }

  // A block: motion modal, start at CurPosMachine, target in MotionWords.
  void Block(std::int32_t motion, Vec3 from, Vec3 to) {
    state.ModalRecord[kMotionGroup] = motion;
    state.CurPosMachine = from;
    state.MotionWords[Letter('X')] = to.x;
    state.MotionWords[Letter('Y')] = to.y;
    state.MotionWords[Letter('Z')] = to.z;
  }

  void Feed(Real f, Real s = 0) {
    state.ModalRecord[kWordF] = f;
    state.ModalRecord[kWordS] = s;
  }

  // The arc words of the block (resolved values in MotionWords).
  void ArcWords(Real i, Real j, Real k, Real r) {
    for (auto* table : {&state.MotionWords, &state.WordTable}) {
      (*table)[Letter('I')] = i;
      (*table)[Letter('J')] = j;
      (*table)[Letter('K')] = k;
      (*table)[Letter('R')] = r;
    }
    fields.ArcWordsSeen = true;
  }

  MoveContext Context() { return {state, fields, settings, kCutColour, store, cycle, current, drawing}; }

  MoveResult Move() {
    MoveContext context = Context();
    return DispatchMove(context);
  }

  MachineState state;
  RunFields fields;
  MotionSettings settings;
  TempDir dir;
  PathStore store{dir.File("Tmp0001.$$$")};
  CycleListPosition cycle;
  PathRecord current;
  RecordingMotionDrawing drawing;
};

}  // namespace osmet::test
