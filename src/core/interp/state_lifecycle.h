#pragma once
// The steps that bring the machine state to a known point: Rewind, the start
// of a block and the end of a block.

#include <cstddef>
#include <cstdint>

#include "base/real.h"
#include "interp/machine_state.h"
#include "interp/run_fields.h"

namespace osmet {

struct RewindSettings {
  bool milling = true;             // false in the lathe view
  Vec3 referencePoint;             // machine coordinates (option DrawOriginRpt)
  std::int32_t programNumber = 0;  // the program about to run (#4115)
  Real rpmMax = 0;                 // spindle clamp option RpmMax
};

// Rewind of the machine state: reset modal values (also as PreBlockRecord and
// every snapshot), program number in the O slot; output flags, positions,
// offsets, word tables, cycle parameters, nesting counters, call state, local
// variables of all levels (vacant), stored G66 calls, run totals and
// MachiningTime cleared; the tool at the reference point; WorkCoordIndex 1,
// ToolWord 0, CallPendingDepth -1, ProgramControlCode -1. ProgramIndex and the
// run-control flags are left to run control. The persistent tables are not
// part of the state and so never touched.
void ResetMachineState(MachineState& state, const RewindSettings& settings);

// Rewind of the run fields: feed extremes, constant surface speed, spindle
// clamp from RpmMax, milling mode, no stock, no work system shown.
void ResetRunFields(RunFields& fields, const RewindSettings& settings);

void Rewind(MachineState& state, RunFields& fields, const RewindSettings& settings);

// Start of a block in a pass: letter values 0, all letters vacant, no decimal
// points; the pass's MacroStatementBlock cleared; IfState, WhileState,
// GotoTarget, EndNumber, DoSkipNumber and JumpRow -1; no reference axes.
void BeginBlock(MachineState& state, RunFields& fields, std::size_t pass);

// After an executed block: OneShotG := -1, then the live record is copied to
// the snapshot of the current depth unless the block was a macro statement.
void FinishBlock(MachineState& state);

}  // namespace osmet
