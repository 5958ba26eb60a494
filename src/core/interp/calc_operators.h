#pragma once
// The binary operators of the calculator as one table: spelling, binding
// level and the computation.
//
// Binding, loosest first, all levels associating to the left:
//   Keyword         EQ NE GT LT GE LE AND OR XOR MOD
//   Additive        + -
//   Multiplicative  * /
// The keyword operators bind more loosely than + and - inside the same
// bracket: [#1 MOD 3+1] is #1 MOD 4, and [#1 EQ 1 AND #2 EQ 2] is
// [[[#1 EQ 1] AND #2] EQ 2]. A bracket is always one operand for the
// operators outside it.

#include <span>
#include <string_view>

#include "base/real.h"
#include "interp/calc_value.h"

namespace osmet {

enum class CalcOperator { Add, Subtract, Multiply, Divide, Mod, And, Or, Xor, Eq, Ne, Gt, Lt, Ge, Le };

enum class OperatorLevel { Keyword, Additive, Multiplicative };

struct OperatorInfo {
  CalcOperator op;
  std::string_view spelling;  // "+" or the keyword ("MOD")
  OperatorLevel level;
  // The operands arrive rounded to single precision. Raises CalcError.
  Real (*apply)(const CalcValue& left, const CalcValue& right);
};

std::span<const OperatorInfo> CalcOperators();
const OperatorInfo& OperatorInfoOf(CalcOperator op);

}  // namespace osmet
