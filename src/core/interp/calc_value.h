#pragma once
// One value of an evaluation: the number, whether it stands for a vacant
// variable, and which variable it was read from (unchanged).

#include <cstdint>

#include "base/real.h"

namespace osmet {

struct CalcValue {
  Real value = 0;
  // A vacant variable, or ABS / ADP of one.
  bool vacant = false;
  // The number of the variable this value was read from, -1 once anything
  // has computed with it. ADP looks at the argument variable through it.
  std::int32_t variable = -1;
};

// Operands and function arguments are rounded to single precision (IEEE 754
// binary32) before they are used; results stay in extended precision. A value
// beyond the single range cannot be an operand: it raises CalcError
// (ExpressionInvalid), as does a result that is not finite.
Real RoundToSingle(Real value);
Real CheckedResult(Real value);

}  // namespace osmet
