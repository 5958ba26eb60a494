#pragma once
// BuildPathLine: the line an executed block adds to the straight path (and,
// mostly, to the DNC path) — the block rewritten from what it did, so that
// the path is a flat program of the moves the simulator made.
//
// No line for a block that showed no words, and none for the blocks that a
// resolution replaces: with StpZahyou the blocks of G52, G68 / G69 (and G50
// in the lathe view); the generated blocks of a canned cycle unless
// StpKotei; the generated blocks of a reference return unless StpRef, and
// with StpRef the G28, G29, G30 block itself.
//
// The line: the block's shown words in order (motion codes only when they
// take effect, G90 / G91 as the output's distance mode asks, M words at the
// end), then, for a block with motion, the axes in the output's coordinates
// (StpMode, StpWork, StpZahyou, StpMove, StpDec), the arc centre or radius,
// the feed, and the canned-cycle words when cycles are not expanded.
// Words are joined without separators: "G1X10.F100".

#include <string>

#include "base/real.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "options/options_block.h"

namespace osmet {

// What BuildPathLine reads of the executed block (after its words were
// shown, before its motion is drawn).
struct PathLineInput {
  // Its OutputFlags remember the motion code, distance mode and feed written.
  MachineState& State;
  const RunFields& Fields;
  const PersistentStore& Offsets;  // the work offset table
  const OptionsBlock& Options;
  Real Tolerance = 0;  // DecimalTolerance
  bool MotionPresent = false;
};

// The line without line end (Shift-JIS); empty when the block writes none.
std::string BuildPathLine(const PathLineInput& input);

}  // namespace osmet
