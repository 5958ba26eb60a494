/*
 * Maps a tool offset variable number to a record and a slot of the tool offset table, and builds
 * the G10 line that writes such a value. FindToolOffsetVariable takes the first range in kRanges
 * that matches the layout's mode and holds the number. It then picks the slot by G10Type and by
 * the 16M layout. ToolOffsetG10Line builds the text from the range's prefix, the record and the
 * value letter, followed by the value.
 */
#include "interp/tool_offset_variables.h"

#include <array>

#include "base/numbers.h"

namespace osmet {
namespace {

// Marks a series that has no slot under a given G10Type.
constexpr std::int8_t kNone = -1;
using SlotsByType = std::array<std::int8_t, 3>;  // G10Type 0, 1, 2

struct ToolOffsetRange {
  std::int32_t first;
  std::int32_t last;
  std::int32_t recordBase;  // record = number - recordBase
  bool milling;
  SlotsByType slots;
  SlotsByType slots16M;
  std::string_view g10Prefix;
  char valueLetter;
  bool integerValue = false;
};

constexpr SlotsByType kHSeries = {0, 0, 0};
constexpr SlotsByType kHSeries16M = {1, 1, 1};
// The second series has a slot only for G10Type 1 and 2; the third and fourth series have one only
// for type 2.
constexpr SlotsByType kSecondSeries = {kNone, 2, 1};
constexpr SlotsByType kSecondSeries16M = {kNone, 3, 0};
constexpr SlotsByType kThirdSeries = {kNone, kNone, 2};
constexpr SlotsByType kThirdSeries16M = {kNone, kNone, 3};
constexpr SlotsByType kFourthSeries = {kNone, kNone, 3};
constexpr SlotsByType kFourthSeries16M = {kNone, kNone, 2};

// Lathe ranges read the same slot whatever the G10Type or the 16M layout.
constexpr SlotsByType Lathe(std::int8_t slot) { return {slot, slot, slot}; }

constexpr std::array kRanges = {
    ToolOffsetRange{2001, 2200, 2000, true, kHSeries, kHSeries16M, "G10P", 'R'},
    ToolOffsetRange{2201, 2400, 2200, true, kSecondSeries, kSecondSeries16M, "G10L11P", 'R'},
    ToolOffsetRange{2401, 2600, 2400, true, kThirdSeries, kThirdSeries16M, "G10L12P", 'R'},
    ToolOffsetRange{2601, 2800, 2600, true, kFourthSeries, kFourthSeries16M, "G10L13P", 'R'},
    ToolOffsetRange{10001, 10999, 10000, true, kHSeries, kHSeries16M, "G10P", 'R'},
    ToolOffsetRange{11001, 11999, 11000, true, kSecondSeries, kSecondSeries16M, "G10L11P", 'R'},
    ToolOffsetRange{12001, 12999, 12000, true, kThirdSeries, kThirdSeries16M, "G10L12P", 'R'},
    ToolOffsetRange{13001, 13999, 13000, true, kFourthSeries, kFourthSeries16M, "G10L13P", 'R'},

    ToolOffsetRange{2001, 2099, 2000, false, Lathe(0), Lathe(0), "G10P", 'X'},
    ToolOffsetRange{2100, 2200, 2100, false, Lathe(1), Lathe(1), "G10P", 'Z'},
    ToolOffsetRange{2201, 2299, 2200, false, Lathe(2), Lathe(2), "G10P", 'R'},
    ToolOffsetRange{2300, 2400, 2300, false, Lathe(3), Lathe(3), "G10P", 'Q', true},
    ToolOffsetRange{10001, 10999, 10000, false, Lathe(0), Lathe(0), "G10P", 'X'},
    ToolOffsetRange{11001, 11999, 11000, false, Lathe(1), Lathe(1), "G10P", 'Z'},
    ToolOffsetRange{12001, 12999, 12000, false, Lathe(2), Lathe(2), "G10P", 'R'},
    ToolOffsetRange{13001, 13999, 13000, false, Lathe(3), Lathe(3), "G10P", 'Q', true},
};

std::size_t TypeColumn(std::int32_t g10Type) {
  // A G10Type outside 0..2 uses the type 0 column.
  return g10Type >= 0 && g10Type <= 2 ? static_cast<std::size_t>(g10Type) : 0;
}

}  // namespace

std::optional<ToolOffsetVariable> FindToolOffsetVariable(std::int32_t number, const ToolOffsetLayout& layout) {
  for (const ToolOffsetRange& range : kRanges) {
    if (range.milling != layout.milling || number < range.first || number > range.last) continue;
    const SlotsByType& slots = layout.macro16M ? range.slots16M : range.slots;
    const std::int8_t slot = slots[TypeColumn(layout.g10Type)];
    // A number inside a matching range with no slot gives nullopt at once. For example, milling
    // #2205 under G10Type 0 reads kSecondSeries[0], which is kNone.
    if (slot == kNone) return std::nullopt;
    // The record is the number's distance from the range base. Milling #2205 is record 5, in slot
    // 2 under G10Type 1, or slot 3 with macro16M.
    return ToolOffsetVariable{static_cast<std::size_t>(number - range.recordBase), static_cast<std::size_t>(slot),
                              range.g10Prefix, range.valueLetter, range.integerValue};
  }
  return std::nullopt;
}

std::string ToolOffsetG10Line(const ToolOffsetVariable& variable, Real value, int decimals) {
  std::string line(variable.g10Prefix);
  line += NumberText(0, static_cast<Real>(variable.record));
  line += variable.valueLetter;
  // Q values of the lathe ranges are rounded half to even and written as integers; every other
  // value goes to NumberText with -decimals.
  line += variable.integerValue ? NumberText(0, RoundHalfEven(value)) : NumberText(-decimals, value);
  return line;
}

}  // namespace osmet
