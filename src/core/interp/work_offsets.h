#pragma once
// The work offset in force: per axis, the selected system (G54 to G59) plus
// the common system 0 of the work offset table. Selecting a system, G10 L2
// and the #5201.. variables all keep it in step with the table this way.

#include <cstddef>

#include "base/real.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"

namespace osmet {

// Takes the work offset in force of one axis from the table again.
void RefreshWorkOffset(MachineState& state, const PersistentStore& store, std::size_t axis);

// Writes one axis of work offset system `system`; when that is the system in
// force or the common system 0, the work offset in force follows at once.
void WriteWorkOffset(MachineState& state, PersistentStore& store, std::size_t system, std::size_t axis, Real value);

}  // namespace osmet
