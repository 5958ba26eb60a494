/*
 * Turns one status-bar item, a letter plus a digit, into its panel text. StatusItemText scans
 * kItems for rows with that letter. The digit's position in the row's digit string is added to the
 * row's index, SourceValue reads that value from the machine state, and FieldText formats it with
 * the row's Shift-JIS label in front. A letter with no row leaves the panel unchanged; a known
 * letter with an unknown digit stops the bar.
 */
#include "app/status_items.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "app/text_format.h"
#include "base/cp932.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "base/sjis.h"

namespace osmet {
namespace {

enum class ItemFormat {
  Fixed,          // label + "%9.<decimals>f"
  Time,           // label + "%3d:%.2d:%.2d" of a time in minutes
  Integer,        // label + "%<width>d"
  ZeroPadded,     // label + "%.<width>d"
  Feed,           // label + "%8s" of the number without trailing zeros
  ProgramNumber,  // "%s:%.4d": program letter and the number of the executed program
  ProgramTitle,   // "%-20s": the title of the executed program
};

enum class ItemSource {
  Program,
  ModalLive,      // ModalRecord[index]
  ModalSnapshot,  // the modal snapshot of the current call depth, [index]
  TotalLength,
  CuttingLength,
  RapidLength,
  OtherLength,
  TotalTime,
  CuttingTime,
  RapidTime,
  OtherTime,
  SpindleTool,
  PreparedTool,
  WorkPosition,     // EndPosMachine - WorkOffset of axis `index`
  MachinePosition,  // CurPosMachine of axis `index`
};

// One kind of item; several rows may share a letter, each covering its own digits.
struct ItemRow {
  char letter;
  // The digits of this row; the digit at position p reads index + p.
  std::string_view digits;
  ItemFormat format;
  // Converted to Shift-JIS once, by LabelSjis.
  std::string_view labelUtf8;
  // A field width or a digit count, depending on the format; Time rows ignore it.
  int width;
  ItemSource source;
  // The base slot in the source: a modal record index or an axis number.
  std::size_t index;
};

constexpr int kFixedWidth = 9;
constexpr int kFeedWidth = 8;
constexpr int kToolWidth = 3;
constexpr int kWordWidth = 5;
constexpr int kGCodeDigits = 2;
constexpr int kProgramDigits = 4;
constexpr int kTitleWidth = 20;
constexpr std::size_t kNumberStart = 2;  // a display entry's number begins at its third character
constexpr std::size_t kTitleStart = 7;   // and its title at the eighth
// Decimals clamps the configured count to 0..18.
constexpr int kMaxDecimals = 18;

// G0..G9 and Ga..Gk read the modal record at 0..20 (index 0 is OneShotG).
constexpr std::string_view kModalGroupDigits = "0123456789abcdefghijk";

using F = ItemFormat;
using S = ItemSource;

// Searched in order. Letters are compared exactly, so 'G' reads the live modal record and 'g' the
// snapshot. For example, "G5" finds '5' at position 5 and reads ModalRecord[kOneShotG + 5], while
// "Gk" reads position 20.
constexpr std::array kItems = {
    ItemRow{'!', "0", F::Fixed, "加工距離 =", kFixedWidth, S::TotalLength, 0},
    ItemRow{'!', "1", F::Fixed, "切削距離 =", kFixedWidth, S::CuttingLength, 0},
    ItemRow{'!', "2", F::Fixed, "早送距離 =", kFixedWidth, S::RapidLength, 0},
    ItemRow{'!', "3", F::Fixed, "その他距離 =", kFixedWidth, S::OtherLength, 0},
    ItemRow{'$', "0", F::Time, "加工時間 =", 0, S::TotalTime, 0},
    ItemRow{'$', "1", F::Time, "切削時間 =", 0, S::CuttingTime, 0},
    ItemRow{'$', "2", F::Time, "早送時間 =", 0, S::RapidTime, 0},
    ItemRow{'$', "3", F::Time, "その他時間 =", 0, S::OtherTime, 0},
    ItemRow{'A', "0", F::Fixed, "A", kFixedWidth, S::ModalLive, kWordA},
    ItemRow{'A', "1", F::Fixed, "A", kFixedWidth, S::ModalSnapshot, kWordA},
    ItemRow{'B', "0", F::Fixed, "B", kFixedWidth, S::ModalLive, kWordB},
    ItemRow{'B', "1", F::Fixed, "B", kFixedWidth, S::ModalSnapshot, kWordB},
    ItemRow{'C', "0", F::Fixed, "C", kFixedWidth, S::ModalLive, kWordC},
    ItemRow{'C', "1", F::Fixed, "C", kFixedWidth, S::ModalSnapshot, kWordC},
    ItemRow{'D', "0", F::Integer, "D", kToolWidth, S::ModalLive, kWordD},
    ItemRow{'D', "1", F::Integer, "D", kToolWidth, S::ModalSnapshot, kWordD},
    ItemRow{'E', "0", F::Integer, "E", kToolWidth, S::ModalLive, kWordE},
    ItemRow{'E', "1", F::Integer, "E", kToolWidth, S::ModalSnapshot, kWordE},
    ItemRow{'F', "0", F::Feed, "F", kFeedWidth, S::ModalLive, kWordF},
    ItemRow{'F', "1", F::Feed, "F", kFeedWidth, S::ModalSnapshot, kWordF},
    ItemRow{'G', kModalGroupDigits, F::ZeroPadded, "G", kGCodeDigits, S::ModalLive, kOneShotG},
    ItemRow{'g', kModalGroupDigits, F::ZeroPadded, "G", kGCodeDigits, S::ModalSnapshot, kOneShotG},
    ItemRow{'H', "0", F::Integer, "H", kToolWidth, S::ModalLive, kWordH},
    ItemRow{'H', "1", F::Integer, "H", kToolWidth, S::ModalSnapshot, kWordH},
    ItemRow{'M', "0", F::Integer, "M", kToolWidth, S::ModalLive, kWordM},
    ItemRow{'M', "1", F::Integer, "M", kToolWidth, S::ModalSnapshot, kWordM},
    ItemRow{'N', "0", F::Integer, "N", kWordWidth, S::ModalLive, kWordN},
    ItemRow{'N', "1", F::Integer, "N", kWordWidth, S::ModalSnapshot, kWordN},
    ItemRow{'O', "0", F::ProgramNumber, "", kProgramDigits, S::Program, 0},
    ItemRow{'O', "1", F::ProgramTitle, "", kTitleWidth, S::Program, 0},
    ItemRow{'S', "0", F::Integer, "S", kWordWidth, S::ModalLive, kWordS},
    ItemRow{'S', "1", F::Integer, "S", kWordWidth, S::ModalSnapshot, kWordS},
    ItemRow{'T', "0", F::Integer, "T", kToolWidth, S::ModalLive, kWordT},
    ItemRow{'T', "1", F::Integer, "T", kToolWidth, S::ModalSnapshot, kWordT},
    ItemRow{'T', "2", F::Integer, "T", kToolWidth, S::SpindleTool, 0},
    ItemRow{'T', "3", F::Integer, "T", kToolWidth, S::PreparedTool, 0},
    ItemRow{'X', "0", F::Fixed, "X", kFixedWidth, S::WorkPosition, 0},
    ItemRow{'X', "1", F::Fixed, "MX", kFixedWidth, S::MachinePosition, 0},
    ItemRow{'Y', "0", F::Fixed, "Y", kFixedWidth, S::WorkPosition, 1},
    ItemRow{'Y', "1", F::Fixed, "MY", kFixedWidth, S::MachinePosition, 1},
    ItemRow{'Z', "0", F::Fixed, "Z", kFixedWidth, S::WorkPosition, 2},
    ItemRow{'Z', "1", F::Fixed, "MZ", kFixedWidth, S::MachinePosition, 2},
};

const std::string& LabelSjis(const ItemRow& row) {
  // The static table is built once, on the first call.
  static const auto labels = [] {
    std::array<std::string, kItems.size()> out;
    for (std::size_t i = 0; i < kItems.size(); ++i) out[i] = cp932::FromUtf8(kItems[i].labelUtf8);
    return out;
  }();
  // The slot is found from the row's address, so `row` must be an element of kItems itself, not a
  // copy.
  return labels[static_cast<std::size_t>(&row - kItems.data())];
}

Real SourceValue(ItemSource source, std::size_t index, const MachineState& state) {
  const RunTotals& totals = state.Totals;
  switch (source) {
    case S::ModalLive:
      // `index` already includes the digit's position, so it is used directly.
      return state.ModalRecord[index];
    case S::ModalSnapshot:
      return state.CurrentSnapshot()[index];
    case S::TotalLength:
      return totals.CuttingLength + totals.RapidLength + totals.OtherLength;
    case S::CuttingLength:
      return totals.CuttingLength;
    case S::RapidLength:
      return totals.RapidLength;
    case S::OtherLength:
      return totals.OtherLength;
    case S::TotalTime:
      // The total time adds MachiningTime, which is also what the "other time" item shows.
      return totals.CuttingTime + totals.RapidTime + state.MachiningTime;
    case S::CuttingTime:
      return totals.CuttingTime;
    case S::RapidTime:
      return totals.RapidTime;
    case S::OtherTime:
      return state.MachiningTime;
    case S::SpindleTool:
      return state.ToolWord.spindle;
    case S::PreparedTool:
      return state.ToolWord.prepared;
    case S::WorkPosition:
      // The work position is the end position minus the work offset on the same axis.
      return state.EndPosMachine[index] - state.WorkOffset[index];
    case S::MachinePosition:
      return state.CurPosMachine[index];
    // Program rows read the display entries in FieldText instead, so they get 0 here.
    case S::Program:
      break;
  }
  return 0;
}

// An overflowing field shows `width` asterisks.
std::string Overflow(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

// "%<width>d" of the rounded value.
std::string IntegerField(Real value, int width) {
  const auto rounded = RoundToInt32(value);
  // When RoundToInt32 gives no value, the field shows asterisks instead of a number.
  if (!rounded) return Overflow(width);
  return AlignRight(IntegerText(*rounded), static_cast<std::size_t>(width));
}

// "%.<digits>d" of the rounded value.
std::string ZeroPaddedField(Real value, int digits) {
  const auto rounded = RoundToInt32(value);
  if (!rounded) return Overflow(digits);
  return ZeroPaddedInteger(*rounded, digits);
}

// "%3d:%.2d:%.2d" of a time in minutes: the time rounded to whole seconds
// (halves to even), then split into hours, minutes and seconds, so that the
// seconds never show 60. A negative time shows its sign before the hours.
std::string TimeField(Real minutes) {
  // Example: 61.51 minutes is 3690.6 s, rounded to 3691, giving "  1:01:31". A time of -2.5
  // minutes gives " -0:02:30", since the sign is written even when the hours are 0.
  const auto seconds = RoundToInt32(minutes * 60);
  // The overflow form keeps the three-field shape: "***:**:**".
  if (!seconds) return Overflow(3) + ":" + Overflow(2) + ":" + Overflow(2);
  const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(*seconds));
  const std::string hours = (*seconds < 0 ? "-" : "") + IntegerText(magnitude / 3600);
  return AlignRight(hours, 3) + ":" + ZeroPaddedInteger(magnitude / 60 % 60, 2) + ":" +
         ZeroPaddedInteger(magnitude % 60, 2);
}

// The display entry of the program being executed; nullptr when ProgramIndex
// is not an index of the list.
const std::string* ExecutedEntry(const MachineState& state, std::span<const std::string> entries) {
  // A negative or out-of-range ProgramIndex gives no entry, so the number becomes 0 and the title
  // empty.
  if (state.ProgramIndex < 0 || static_cast<std::size_t>(state.ProgramIndex) >= entries.size()) return nullptr;
  return &entries[static_cast<std::size_t>(state.ProgramIndex)];
}

// The rest of a text from the first character that starts at or after `from`.
std::string_view FromCharacter(std::string_view text, std::size_t from) {
  std::size_t pos = 0;
  while (pos < from && pos < text.size()) pos = sjis::NextCharStart(text, pos);
  return text.substr(std::min(pos, text.size()));
}

// The number of a display entry ("O:0012 (ABC)" -> 12); 0 when none can be read.
Real ProgramNumber(const std::string* entry) {
  if (entry == nullptr) return 0;
  try {
    // For "O:0012 (ABC)", the text from the third character is "0012 (ABC)", which reads as 12.
    // The sample "O:1000" reads as 1000.
    return ParseLeadingNumber(FromCharacter(*entry, kNumberStart)).value;
  } catch (const ConversionError&) {
    return 0;
  }
}

std::string_view ProgramTitle(const std::string* entry) {
  if (entry == nullptr) return {};
  // For "O:0012 (ABC)", the eighth character starts "(ABC)". The sample "O:1000" is shorter than
  // that and gives an empty title.
  return sjis::Truncate(FromCharacter(*entry, kTitleStart), kTitleWidth);
}

int Decimals(const StatusItemInputs& inputs) { return std::clamp(inputs.ncDecimal, 0, kMaxDecimals); }

std::string FieldText(const ItemRow& row, std::size_t position, const StatusItemInputs& inputs,
                      std::span<const std::string> entries) {
  // Read for every row, including program rows, where it is 0 and unused.
  const Real value = SourceValue(row.source, row.index + position, inputs.state);
  const auto width = static_cast<std::size_t>(row.width);
  switch (row.format) {
    case F::Fixed:
      return AlignRight(NumberText(Decimals(inputs), value), width);
    case F::Time:
      return TimeField(value);
    case F::Integer:
      return IntegerField(value, row.width);
    case F::ZeroPadded:
      return ZeroPaddedField(value, row.width);
    case F::Feed:
      // The negative count asks NumberText for the form without trailing zeros that the Feed
      // format uses.
      return AlignRight(NumberText(-Decimals(inputs), value), width);
    case F::ProgramNumber: {
      // With no program letter the text starts with ":", as in ":0012".
      const std::string letter = inputs.programLetter == '\0' ? "" : std::string(1, inputs.programLetter);
      return letter + ":" + ZeroPaddedField(ProgramNumber(ExecutedEntry(inputs.state, entries)), row.width);
    }
    case F::ProgramTitle:
      return AlignLeft(ProgramTitle(ExecutedEntry(inputs.state, entries)), width);
  }
  return {};
}

}  // namespace

StatusItemResult StatusItemText(unsigned char letter, unsigned char digit, const StatusItemInputs& inputs,
                                std::span<const std::string> programEntries) {
  bool letterKnown = false;
  for (const ItemRow& row : kItems) {
    if (static_cast<unsigned char>(row.letter) != letter) continue;
    letterKnown = true;
    // The position found here is added to the row's index in FieldText.
    const std::size_t position = row.digits.find(static_cast<char>(digit));
    // Another row with the same letter may cover the digit, as the T2 and T3 rows do after T0 and
    // T1.
    if (position == std::string_view::npos) continue;
    return {StatusItemAction::SetText, LabelSjis(row) + FieldText(row, position, inputs, programEntries)};
  }
  // An unknown letter leaves the panel as it is; a known letter with an unknown digit stops the
  // bar.
  return {letterKnown ? StatusItemAction::StopBar : StatusItemAction::LeaveUnchanged, {}};
}

}  // namespace osmet
