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
// (fields.ReferenceAxes); empty when the block is no return or named no
// axis.
std::vector<std::string> ReferenceReturnBlocks(const MachineState& state, const RunFields& fields);

}  // namespace osmet
