#pragma once
// Splits an expression into typed tokens: numbers, operators (symbols and
// keywords), function names, "#", brackets and the comma of ATAN[i,j].
// Blanks are skipped; names are compared without regard to letter case.

#include <string_view>
#include <vector>

#include "base/real.h"
#include "interp/calc_functions.h"
#include "interp/calc_operators.h"

namespace osmet {

enum class CalcTokenKind { Number, Operator, Function, Hash, Open, Close, Comma, End };

struct CalcToken {
  CalcTokenKind kind = CalcTokenKind::End;
  Real number = 0;  // Number
  CalcOperator op = CalcOperator::Add;
  CalcFunction function = CalcFunction::Abs;
};

// The tokens, closed by one End token. Raises CalcError:
// ExpressionCheckFormat for a byte outside printable ASCII or a character or
// name the calculator does not know, then BracketsUnmatched when the brackets
// do not pair, ExpressionInvalid for a number beyond the range of a real.
std::vector<CalcToken> ScanExpression(std::string_view text);

}  // namespace osmet
