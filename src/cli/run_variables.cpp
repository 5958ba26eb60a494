/*
 * Parses the --vars list into inclusive number ranges, then walks those ranges in the order given,
 * either to find the first number the calculator will not read or to print each readable number as
 * a monitor line. ParseVariableList splits the list at commas and each item at its first dash.
 * ForEachNumber is the walk both readers share, and it stops as soon as its visitor returns false.
 * Both readers ask the calculator in kSilentMode.
 */
#include "cli/run_variables.h"

#include <charconv>

#include "base/numbers.h"
#include "cli/cli.h"
#include "options/value_text.h"

namespace osmet::cli {
namespace {

// A mode other than the executing pass: an unsupported number is no error
// box and leaves the run state alone.
constexpr int kSilentMode = 1;
constexpr std::int32_t kLastLocal = 33;
constexpr int kMonitorDecimals = -9;

std::int32_t ParseVariableNumber(std::string_view text) {
  std::int32_t number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character that is not a digit, so the end check rejects "12x"
  // and the empty check rejects "". A leading '-' parses and is then refused by number < 0, and a
  // value past INT32_MAX leaves ec not ok.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || number < 0) {
    throw UsageError("--vars: not a variable number: \"" + std::string(text) + "\"");
  }
  return number;
}

VariableRange ParseItem(std::string_view item) {
  const std::size_t dash = item.find('-');
  if (dash == std::string_view::npos) {
    const std::int32_t number = ParseVariableNumber(item);
    return {number, number};
  }
  // Only the first dash splits the item. So "5-" and "-5" leave an empty side, and "1-2-3" leaves
  // "2-3" on the right; ParseVariableNumber refuses each of these.
  const VariableRange range{ParseVariableNumber(item.substr(0, dash)), ParseVariableNumber(item.substr(dash + 1))};
  // Equal ends are allowed, so "7-7" is the single number 7.
  if (range.last < range.first) throw UsageError("--vars: the range runs backwards: " + std::string(item));
  return range;
}

// Calls `visit` for every number of the ranges until it returns false.
template <typename Visit>
void ForEachNumber(const std::vector<VariableRange>& ranges, Visit visit) {
  for (const VariableRange& range : ranges) {
    // The counter is 64-bit so that a range ending at INT32_MAX still ends; a 32-bit ++number
    // would overflow past the last number.
    for (std::int64_t number = range.first; number <= range.last; ++number) {
      if (!visit(static_cast<std::int32_t>(number))) return;
    }
  }
}

}  // namespace

std::vector<VariableRange> ParseVariableList(std::string_view list) {
  std::vector<VariableRange> ranges;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    // For the last item comma is npos and is passed as the length, which substr takes as "to the
    // end". An empty list or a trailing comma therefore gives an empty item and a UsageError. For
    // example, "1-33,100" gives the items "1-33" and then "100".
    ranges.push_back(ParseItem(list.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return ranges;
    start = comma + 1;
  }
}

std::optional<std::int32_t> FirstUnreadableVariable(const std::vector<VariableRange>& ranges, TPCalc& calc) {
  std::optional<std::int32_t> unreadable;
  ForEachNumber(ranges, [&](std::int32_t number) {
    // Once a number fails, the lambda returns false and the walk stops, so the first unreadable
    // number is the one kept.
    if (!calc.ReadVariable(number, kSilentMode)) unreadable = number;
    return !unreadable;
  });
  return unreadable;
}

std::string MonitorLine(std::int32_t number, std::optional<Real> value) {
  std::string digits = IntegerText(number);
  // Only numbers 1 to kLastLocal that have a single digit get a leading zero: 5 gives "#05", 0
  // gives "#0", and 100 gives "#100".
  if (number >= 1 && number <= kLastLocal && digits.size() < 2) digits.insert(0, "0");
  std::string line = "#" + digits + " =";
  if (value) line += " " + NumberText(kMonitorDecimals, *value);
  return line;
}

void PrintVariables(std::ostream& out, const std::vector<VariableRange>& ranges, TPCalc& calc) {
  ForEachNumber(ranges, [&](std::int32_t number) {
    const std::optional<Real> value = calc.ReadVariable(number, kSilentMode);
    // A number the calculator does not read prints nothing. A number that is read but that
    // VacantResult reports as vacant prints with no value, as "#05 =".
    if (value) out << MonitorLine(number, calc.VacantResult() ? std::nullopt : value) << '\n';
    return true;
  });
}

}  // namespace osmet::cli
