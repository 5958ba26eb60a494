#pragma once
// An expression in postfix form, ready to run on a value stack.

#include <cstddef>
#include <vector>

#include "base/real.h"
#include "interp/calc_functions.h"
#include "interp/calc_operators.h"

namespace osmet {

enum class CalcStep {
  Constant,  // push `constant`
  Variable,  // replace the top (a variable number) by that variable's value
  Sign,      // multiply the top by `constant` (+1 or -1)
  Operator,  // replace the two top values by `op` of them
  Function,  // replace the top by `function` of it
  Atan2,     // replace i and j on top by the two-argument ATAN of them
};

struct CalcInstruction {
  CalcStep step = CalcStep::Constant;
  Real constant = 0;
  CalcOperator op = CalcOperator::Add;
  CalcFunction function = CalcFunction::Abs;
};

using CalcProgram = std::vector<CalcInstruction>;

// An expression holds at most this many constants (numbers and signs
// together), and its evaluation at most this many stack entries.
inline constexpr std::size_t kMaxCalcConstants = 101;
inline constexpr std::size_t kMaxCalcStack = 101;
// Brackets (function and variable brackets included) nest at most this deep.
inline constexpr std::size_t kMaxCalcNesting = 101;

}  // namespace osmet
