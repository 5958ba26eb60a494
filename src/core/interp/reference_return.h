#pragma once
// The expansion of a reference-point return (G28, G29, G30 with no P or P2,
// P3, P4) into the two blocks the run loop executes: the move to the
// intermediate point and the final move.
#include <string>
#include <vector>

#include "interp/machine_state.h"
#include "interp/run_fields.h"

namespace osmet {

// The blocks of the return made by the block just executed, from
// RefIntermediate, RefTarget and the axes the block named
// (fields.ReferenceAxes); empty when the block is no return (OneShotG not 28,
// 29, or 30 with no P or P 2 to 4) or named no axis. Call it after the
// block's ExecuteBlock and before FinishBlock, which clears OneShotG.
//  1. The intermediate point: "G0G90" (milling) or "G0" (lathe) and the named
//     axes with their RefIntermediate values (work coordinates).
//  2. The final move in machine coordinates, G28, G29 and G30 alike:
//     "G53G<motion>G<distance>" (milling) or "G53G<motion>" (lathe) and the
//     named axes with their RefTarget values; it also restores the modal
//     values the first block replaced. A lathe G92 motion value is written
//     after the axes, since that G word ends its block.
// Values carry fields.Decimals decimals.
std::vector<std::string> ReferenceReturnBlocks(const MachineState& state, const RunFields& fields);

}  // namespace osmet
