#pragma once
// Turns the tokens of an expression into its postfix program.
//
//   expression := content End           (a leading "+" is dropped)
//   content    := sum { keyword-op sum }
//   sum        := product { ("+" | "-") product }
//   product    := signed { ("*" | "/") signed }
//   signed     := { "+" | "-" } primary
//   primary    := number | "#" number | "#" bracket | bracket
//               | function bracket | ATAN forms
//   bracket    := "[" content "]"
//
// ATAN by format: 0 "ATAN[i]/[j]"; 1 "ATAN[x]" or "ATAN[i/j]"; 2 only
// "ATAN[i/j]"; 3 as 1, also "ATAN[i,j]"; 4 "ATAN[x]", a division inside is
// an ordinary division. In "ATAN[i/j]" the argument is split at its first
// "/" outside inner brackets and the division is not performed.

#include <span>

#include "interp/calc_program.h"
#include "interp/calc_scanner.h"

namespace osmet {

// Raises CalcError: ExpressionInvalid for a missing operand or operator, for
// more than kMaxCalcConstants constants and for brackets nested deeper than
// kMaxCalcNesting; ExpressionCheckFormat for a misplaced comma or a function
// name without its bracket; AtanSlashMissing for an ATAN without "/" where
// its format needs one.
CalcProgram ParseExpression(std::span<const CalcToken> tokens, int atanFormat);

}  // namespace osmet
