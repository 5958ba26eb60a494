#pragma once
// The sixteen functions of the calculator as one table: name, how the
// argument is taken, and the computation. Angles are in degrees.

#include <span>
#include <string_view>

#include "base/real.h"
#include "interp/calc_value.h"
#include "interp/machine_state.h"

namespace osmet {

enum class CalcFunction { Atan, Asin, Acos, Abs, Adp, Bin, Bcd, Cos, Exp, Fix, Fup, Ln, Round, Sin, Sqrt, Tan };

// What a function consults besides its argument.
struct FunctionContext {
  bool axisLikeWord = false;                   // ROUND: the word being computed takes length values
  int decimals = 3;                            // ROUND in such a word
  const LocalVariableLevel* locals = nullptr;  // ADP: the arguments of the current level
};

struct FunctionInfo {
  CalcFunction function;
  std::string_view name;
  // The argument is rounded to single precision first (every function but
  // ADP, which works on the stored value of its argument variable).
  bool roundsArgument;
  // ABS and ADP of a vacant variable are vacant.
  bool keepsVacancy;
  // Raises CalcError.
  Real (*apply)(const CalcValue& argument, const FunctionContext& context);
};

std::span<const FunctionInfo> CalcFunctions();
const FunctionInfo& FunctionInfoOf(CalcFunction function);

// The two-argument ATAN: the angle of the point (j, i) in degrees, -180 to
// 180; with fullCircle 360 is added to a negative angle (0 to 360).
// i = j = 0 raises CalcError (AtanArgumentInvalid).
Real AtanOfPoint(Real i, Real j, bool fullCircle);

}  // namespace osmet
