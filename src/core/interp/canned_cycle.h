#pragma once
// Canned cycles expanded into ordinary blocks: the elementary moves of one
// hole (or one lathe cycle) and the repeat block that positions the next
// hole. Run control executes the blocks one per step.
#include <optional>
#include <string>
#include <vector>

#include "interp/interp_host.h"
#include "interp/machine_state.h"
#include "interp/run_fields.h"
#include "options/options_block.h"

namespace osmet {

// ExpandCycle: the block texts of one hole from CycleParams, the plane, the
// work offset and the options (milling), or of one lathe cycle (lathe view,
// fields.MillingMode false). nullopt after an error: the message was shown
// through `host`, ProgramControlCode is -4 and the parameters are unchanged.
// Clears CycleRGiven and CycleDepthGiven on success; converts incremental R
// and depth values once.
std::optional<std::vector<std::string>> ExpandCycle(MachineState& state, RunFields& fields,
                                                    const OptionsBlock& options, InterpreterHost& host);

// The repeat block after the last block of the list: "G" + the cycle's
// distance mode, then (repeat count >= 1) the positioning words of the plane
// that are given; with a count below 1 those parameters and the count are
// cleared and marked vacant.
std::string CycleRepeatBlock(MachineState& state, const RunFields& fields);

}  // namespace osmet
