/*
 * Maps a system variable number onto the part of the state it reads, then reads it.
 * FindSystemVariable walks kRanges in order to turn a number into a source, a slot and a work
 * system. ReadSystemVariable reads modal values straight from the live record or from the current
 * snapshot. Every axis source goes through ReadAxis, which maps the slot to an axis with SlotAxis
 * and rounds the result.
 */
#include "interp/system_variables.h"

#include <array>

#include "base/numbers.h"

namespace osmet {
namespace {

using Source = SystemVariableSource;

// A range of numbers read from one source, slots counted from firstSlot;
// repeated `repeats` times, `stride` numbers apart (one repeat per system).
struct VariableRange {
  std::int32_t first;
  std::int32_t last;
  Source source;
  std::size_t firstSlot;
  std::int32_t repeats = 1;
  std::int32_t stride = 0;
};

// With a stride of 20 the work offset ranges run from #5201..#5203 for system 0 to #5321..#5323
// for system 6, each followed by three numbers that read 0.
constexpr std::int32_t kWorkSystemsRead = 7;  // systems 0..6
constexpr std::int32_t kWorkSystemStride = 20;

constexpr VariableRange kRanges[] = {
    {4001, 4021, Source::ModalSnapshot, kMotionGroup},
    {4101, 4120, Source::ModalSnapshot, kWordA},
    {4201, 4221, Source::ModalLive, kMotionGroup},
    {4301, 4320, Source::ModalLive, kWordA},
    {5001, 5003, Source::ProgramPosition, 0},
    {5004, 5006, Source::Zero, 0},
    {5021, 5023, Source::MachinePosition, 0},
    {5024, 5026, Source::Zero, 0},
    {5041, 5043, Source::WorkPosition, 0},
    {5044, 5046, Source::Zero, 0},
    {5201, 5203, Source::WorkOffsetSystem, 0, kWorkSystemsRead, kWorkSystemStride},
    {5204, 5206, Source::Zero, 0, kWorkSystemsRead, kWorkSystemStride},
};

// The axis read by each axis slot; nullopt reads 0.
constexpr std::array<std::optional<std::size_t>, 3> kMillingAxes = {0, 1, 2};
// In lathe mode slot 1 reads Z, so #5002 gives the Z program position, and slot 2 reads no axis.
constexpr std::array<std::optional<std::size_t>, 3> kLatheAxes = {0, 2, std::nullopt};

Vec3 PositionOf(Source source, const MachineState& state) {
  switch (source) {
    case Source::ProgramPosition:
      // Program position subtracts the offsets from the block's end point and work position from
      // the current point; any other source gives a zero vector here.
      return state.EndPosMachine - state.WorkOffset - state.LocalOffset;
    case Source::MachinePosition:
      return state.CurPosMachine;
    case Source::WorkPosition:
      return state.CurPosMachine - state.WorkOffset - state.LocalOffset;
    default:
      return {};
  }
}

Real ReadAxis(const SystemVariableRef& variable, const SystemVariableSources& sources) {
  const std::optional<std::size_t> axis = SlotAxis(variable.slot, sources.milling);
  // A slot with no axis (slot 2 in lathe mode) reads 0 before any source is touched; every other
  // value is rounded to sources.decimals.
  if (!axis) return 0;
  const Real value = variable.source == Source::WorkOffsetSystem ? sources.store.WorkOffsetValue(variable.system, *axis)
                                                                 : PositionOf(variable.source, sources.state)[*axis];
  return RoundToDecimals(sources.decimals, value);
}

}  // namespace

std::optional<std::size_t> SlotAxis(std::size_t slot, bool milling) {
  // at throws std::out_of_range for a slot above 2.
  return (milling ? kMillingAxes : kLatheAxes).at(slot);
}

std::optional<SystemVariableRef> FindSystemVariable(std::int32_t number) {
  for (const VariableRange& range : kRanges) {
    for (std::int32_t repeat = 0; repeat < range.repeats; ++repeat) {
      // Example: #5223 misses repeat 0 (5201..5203). At repeat 1 it falls in 5221..5223, which
      // gives slot 2 and system 1.
      const std::int32_t first = range.first + repeat * range.stride;
      if (number < first || number > range.last + repeat * range.stride) continue;
      return SystemVariableRef{range.source, range.firstSlot + static_cast<std::size_t>(number - first),
                               static_cast<std::size_t>(repeat)};
    }
  }
  return std::nullopt;
}

Real ReadSystemVariable(const SystemVariableRef& variable, const SystemVariableSources& sources) {
  switch (variable.source) {
    case Source::Zero:
      return 0;
    case Source::ModalSnapshot:
      return sources.state.CurrentSnapshot().at(variable.slot);
    case Source::ModalLive:
      return sources.state.ModalRecord.at(variable.slot);
    default:
      return ReadAxis(variable, sources);
  }
}

}  // namespace osmet
