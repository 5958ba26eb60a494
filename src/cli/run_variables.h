#pragma once
// The variables `osmet run --vars LIST` prints after the run, one line each
// in the variable monitor's form: a local variable as "#05 = 2." (vacant:
// "#05 ="), any other as "#100 = 10." (vacant: "#100 ="), the value with at
// most 9 decimals, trailing zeros removed and the point kept. The values are
// read through the calculator, so every number a program can read works
// (locals of the current macro level, commons, tool offsets, system
// variables).

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/real.h"
#include "interp/calc.h"

namespace osmet::cli {

struct VariableRange {
  std::int32_t first = 0;
  std::int32_t last = 0;  // inclusive
  friend bool operator==(const VariableRange&, const VariableRange&) = default;
};

// "1-33,100-199,4001": numbers and ranges, comma-separated. UsageError for
// anything else (an empty item, a range that runs backwards, a number that
// is not a non-negative 32-bit integer).
std::vector<VariableRange> ParseVariableList(std::string_view list);

// The first number of the ranges that the calculator does not read.
std::optional<std::int32_t> FirstUnreadableVariable(const std::vector<VariableRange>& ranges, TPCalc& calc);

// The monitor's line of one variable; nothing for the value means vacant.
std::string MonitorLine(std::int32_t number, std::optional<Real> value);

// One line per variable of the ranges, in the order given; numbers the
// calculator does not read are left out.
void PrintVariables(std::ostream& out, const std::vector<VariableRange>& ranges, TPCalc& calc);

}  // namespace osmet::cli
