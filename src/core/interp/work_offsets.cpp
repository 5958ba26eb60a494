/*
 * Keeps each axis's work offset in force equal to the active system's table entry plus the entry
 * of system 0.
 */
#include "interp/work_offsets.h"

namespace osmet {

void RefreshWorkOffset(MachineState& state, const PersistentStore& store, std::size_t axis) {
  const auto active = static_cast<std::size_t>(state.WorkCoordIndex);
  state.WorkOffset[axis] = store.WorkOffsetValue(active, axis) + store.WorkOffsetValue(0, axis);
}

void WriteWorkOffset(MachineState& state, PersistentStore& store, std::size_t system, std::size_t axis, Real value) {
  store.SetWorkOffsetValue(system, axis, value);
  const auto active = static_cast<std::size_t>(state.WorkCoordIndex);
  // No other system feeds the offset in force, so writing one of them leaves it as it is.
  if (system == 0 || system == active) RefreshWorkOffset(state, store, axis);
}

}  // namespace osmet
