/*
 * Holds the constructor and the clamped accessors for the per-depth modal snapshot and the
 * per-level local variables. Out-of-range counters are clamped rather than rejected.
 */
#include "interp/machine_state.h"

#include <algorithm>

#include "interp/state_lifecycle.h"

namespace osmet {
namespace {

// Clamps to 0..count-1: with 10 depths, a call depth of 12 reads entry 9 and -1 reads entry 0.
std::size_t ClampedIndex(std::int32_t value, std::size_t count) {
  return static_cast<std::size_t>(std::clamp<std::int32_t>(value, 0, static_cast<std::int32_t>(count) - 1));
}

}  // namespace

LetterArray<Real> EmptyWordTable() {
  LetterArray<Real> table{};
  // The M slot holds ProgramControlCode, which starts as none (-1) rather than 0, which would be
  // M00.
  table[Letter('M')] = kControlNone;
  return table;
}

MachineState::MachineState() { ResetMachineState(*this, RewindSettings{}); }

const ModalValues& MachineState::CurrentSnapshot() const {
  return ModalSnapshots[ClampedIndex(CallDepth(), kCallDepthCount)];
}

ModalValues& MachineState::CurrentSnapshot() { return ModalSnapshots[ClampedIndex(CallDepth(), kCallDepthCount)]; }

const LocalVariableLevel& MachineState::CurrentLocals() const {
  return LocalVariables[ClampedIndex(MacroLevel, kMacroLevelCount)];
}

LocalVariableLevel& MachineState::CurrentLocals() { return LocalVariables[ClampedIndex(MacroLevel, kMacroLevelCount)]; }

}  // namespace osmet
