#pragma once
// System variables that read the modal record and the positions: which part
// of the state a number reads, and the reading itself. Other numbers (locals,
// commons, tool offsets, #3003) are the calculator's.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/real.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"

namespace osmet {

enum class SystemVariableSource {
  Zero,              // always 0
  ModalSnapshot,     // ModalSnapshots of the current depth, slot = record index
  ModalLive,         // ModalRecord, slot = record index
  ProgramPosition,   // EndPosMachine - WorkOffset - LocalOffset, slot = axis slot
  MachinePosition,   // CurPosMachine, slot = axis slot
  WorkPosition,      // CurPosMachine - WorkOffset - LocalOffset, slot = axis slot
  WorkOffsetSystem,  // work offset table, system = 0..6, slot = axis slot
};

struct SystemVariableRef {
  SystemVariableSource source = SystemVariableSource::Zero;
  std::size_t slot = 0;    // modal record index, or axis slot 0..2
  std::size_t system = 0;  // work offset system
  friend bool operator==(const SystemVariableRef&, const SystemVariableRef&) = default;
};

// nullopt when the number is not one of these system variables.
std::optional<SystemVariableRef> FindSystemVariable(std::int32_t number);

struct SystemVariableSources {
  const MachineState& state;
  const PersistentStore& store;
  bool milling = true;
  int decimals = 3;  // positions are rounded to these decimals
};

// The axis (0..2 = X, Y, Z) of an axis slot: X, Y, Z in milling and X, Z,
// none in lathe mode. Writing work offsets (#5201..) uses the same map.
std::optional<std::size_t> SlotAxis(std::size_t slot, bool milling);

// Axis slots 0..2 read X, Y, Z in milling and X, Z, nothing (0) in lathe mode.
Real ReadSystemVariable(const SystemVariableRef& variable, const SystemVariableSources& sources);

}  // namespace osmet
