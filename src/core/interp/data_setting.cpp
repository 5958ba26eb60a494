// G10 data setting at the end of its block: work offsets (L2) and tool
// offsets (milling L10 to L13 by G10Type, lathe L10 and L11).
#include <array>
#include <cstddef>
#include <optional>

#include "base/numbers.h"
#include "interp/block_executor.h"
#include "interp/work_offsets.h"

namespace osmet {
namespace {

constexpr std::int32_t kFirstToolRecord = 1;
constexpr std::int32_t kLastToolRecord = 199;
constexpr std::int32_t kLastWorkSystem = 6;  // 0 common, 1..6 G54..G59

// The tool offset slot that milling G10 L10..L13 writes, by G10Type
// (0 FANUC-A, 1 FANUC-B, 2 FANUC-C); -1 where the L is not allowed.
constexpr std::array<std::array<int, 4>, 3> kMillingSlots{{
    {-1, 0, -1, -1},  // A: L11 only, the single offset amount
    {0, 2, -1, -1},   // B: L10 H geometry, L11 D geometry
    {0, 1, 2, 3},     // C: H geometry, H wear, D geometry, D wear
}};

// The lathe record slots of X, Z, R (nose radius) and Q (nose direction).
struct LatheSlot {
  char letter;
  std::size_t slot;
};
constexpr std::array<LatheSlot, 4> kLatheSlots{{{'X', 0}, {'Z', 1}, {'R', 2}, {'Q', 3}}};

}  // namespace

std::optional<std::int32_t> BlockExecutor::WrittenWord(char letter) const {
  const std::size_t index = static_cast<std::size_t>(letter - 'A');
  if (state_.LetterVacant[index]) return std::nullopt;
  return RoundToInt32(state_.LetterValues[index]).value_or(-1);
}

std::int32_t BlockExecutor::DataSettingL() const {
  const std::optional<std::int32_t> written = WrittenWord('L');
  const bool zeroOrAbsent = !written || *written == 0;
  if (!zeroOrAbsent && *written != 1) return *written;
  if (ops_.Options().G10Type() == 0) return 11;
  return zeroOrAbsent ? 10 : 11;
}

std::optional<InterpreterMessage> BlockExecutor::DataSetting() {
  const std::int32_t l = DataSettingL();
  const std::optional<std::int32_t> p = WrittenWord('P');
  if (l == 2) {
    if (!p) return MakeInterpreterMessage(MsgId::AddressPNotSpecified);
    if (*p < 0 || *p > kLastWorkSystem) return MakeInterpreterMessage(MsgId::AddressPInvalid);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const std::size_t letter = Letter('X') + axis;
      if (state_.LetterVacant[letter]) continue;
      const auto system = static_cast<std::size_t>(*p);
      const Real base = Incremental() ? store_.WorkOffsetValue(system, axis) : 0;
      WriteWorkOffset(state_, store_, system, axis, base + state_.LetterValues[letter]);
    }
    return std::nullopt;
  }
  if (l < 10 || (Milling() && l > 13)) return MakeInterpreterMessage(MsgId::AddressLInvalid);
  if (!p) return MakeInterpreterMessage(MsgId::AddressPNotSpecified);
  if (*p < kFirstToolRecord || *p > kLastToolRecord) return MakeInterpreterMessage(MsgId::AddressPOutOfRange);
  const auto record = static_cast<std::size_t>(*p);
  if (!Milling()) {
    if (l > 11) return MakeInterpreterMessage(MsgId::AddressLInvalid);
    // L10 and L11 alike write within record P only; values are absolute.
    for (const LatheSlot& entry : kLatheSlots) {
      const std::size_t letter = static_cast<std::size_t>(entry.letter - 'A');
      if (state_.LetterVacant[letter]) continue;
      Real value = state_.LetterValues[letter];
      // Q is a number, not a length: undo the thousandths of a Q without a point.
      if (entry.letter == 'Q' && !state_.LetterHasPoint[letter]) value *= 1000;
      store_.SetToolOffset(record, entry.slot, value);
    }
    return std::nullopt;
  }
  if (state_.LetterVacant[Letter('R')]) return MakeInterpreterMessage(MsgId::AddressRNotSpecified);
  const std::int32_t type = ops_.Options().G10Type();
  const int slot =
      type >= 0 && type <= 2 ? kMillingSlots[static_cast<std::size_t>(type)][static_cast<std::size_t>(l - 10)] : -1;
  if (slot < 0) return MakeInterpreterMessage(MsgId::AddressLInvalid);
  const auto slotIndex = static_cast<std::size_t>(slot);
  const Real base = Incremental() ? store_.ToolOffset(record, slotIndex) : 0;
  store_.SetToolOffset(record, slotIndex, base + state_.LetterValues[Letter('R')]);
  return std::nullopt;
}

}  // namespace osmet
