/*
 * Holds the calculator's sixteen functions and the two-argument ATAN. TPCalc::Run reaches them
 * through FunctionInfoOf; the scanner matches their names through CalcFunctions. Each entry has an
 * apply pointer that gets the argument and a FunctionContext and throws CalcError on a bad domain.
 * Run catches nothing; TPCalc::Evaluate turns the error into a message. The table must stay in
 * enumeration order, because the lookup indexes it directly.
 */
#include "interp/calc_functions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>

#include "base/numbers.h"
#include "interp/calc_error.h"

namespace osmet {
namespace {

// Multiplying converts radians to degrees and dividing converts degrees to radians, so all angles
// in and out of the calculator are in degrees.
constexpr Real kDegreesPerRadian = 180 / std::numbers::pi_v<Real>;
// TAN fails once the cosine is this close to 0. For example, cos of 90 degrees comes out near
// 6e-17 rather than exactly 0, and that must still count as undefined.
constexpr Real kTanCosineLimit = 1e-8L;
constexpr std::int32_t kLastArgumentVariable = 26;  // ADP looks at #1..#26

Real Radians(Real degrees) { return degrees / kDegreesPerRadian; }

// BIN and BCD take a non-negative integer.
std::int64_t NaturalArgument(Real value) {
  // A value that RoundToInt32 cannot turn into an int32, and any negative integer, are both
  // refused.
  const std::optional<std::int32_t> integer = RoundToInt32(value);
  if (!integer || *integer < 0) throw CalcError{MsgId::ExpressionInvalid};
  return *integer;
}

// The digits of `value` in base `from`, weighted by powers of `to`.
Real Reweigh(Real value, std::int64_t from, std::int64_t to) {
  // The int64 result holds the reweighted form of any int32 argument without overflow.
  std::int64_t rest = NaturalArgument(value);
  std::int64_t result = 0;
  // Worked example for BCD[12] (from 10 to 16): 2*1 + 1*16 = 18. For BIN[18] (from 16 to 10): 2*1
  // + 1*10 = 12.
  for (std::int64_t weight = 1; rest > 0; rest /= from, weight *= to) result += rest % from * weight;
  return static_cast<Real>(result);
}

Real Atan(const CalcValue& x, const FunctionContext&) { return std::atan(x.value) * kDegreesPerRadian; }

Real Asin(const CalcValue& x, const FunctionContext&) {
  if (std::fabs(x.value) > 1) throw CalcError{MsgId::AsinArgumentRange};
  return std::asin(x.value) * kDegreesPerRadian;
}

Real Acos(const CalcValue& x, const FunctionContext&) {
  if (std::fabs(x.value) > 1) throw CalcError{MsgId::AcosArgumentRange};
  return std::acos(x.value) * kDegreesPerRadian;
}

Real Abs(const CalcValue& x, const FunctionContext&) { return std::fabs(x.value); }

// An argument #1..#26 written without a decimal point holds thousandths of
// what was written (X10 is 0.010): ADP gives back the written value.
Real Adp(const CalcValue& x, const FunctionContext& context) {
  const std::int32_t number = x.variable;
  // An argument outside #1..#26, or a missing locals level, leaves the value unchanged.
  if (number < 1 || number > kLastArgumentVariable || context.locals == nullptr) return x.value;
  if ((*context.locals)[static_cast<std::size_t>(number - 1)].hasPoint) return x.value;
  // For example, a stored 0.010 written as X10 gives back 10.
  return x.value * 1000;
}

Real Bin(const CalcValue& x, const FunctionContext&) { return Reweigh(x.value, 16, 10); }
Real Bcd(const CalcValue& x, const FunctionContext&) { return Reweigh(x.value, 10, 16); }
Real Cos(const CalcValue& x, const FunctionContext&) { return std::cos(Radians(x.value)); }
Real Exp(const CalcValue& x, const FunctionContext&) { return std::exp(x.value); }
Real Fix(const CalcValue& x, const FunctionContext&) { return std::trunc(x.value); }
// Rounds away from zero: 2.3 gives 3 and -2.3 gives -3.
Real Fup(const CalcValue& x, const FunctionContext&) { return x.value < 0 ? std::floor(x.value) : std::ceil(x.value); }

Real Ln(const CalcValue& x, const FunctionContext&) {
  // The negated test also refuses NaN, along with 0 and negative values.
  if (!(x.value > 0)) throw CalcError{MsgId::ExpressionInvalid};
  return std::log(x.value);
}

Real Round(const CalcValue& x, const FunctionContext& context) {
  // Inside a word that takes length values, the result is rounded to that word's decimals;
  // otherwise it goes to RoundHalfEven.
  return context.axisLikeWord ? RoundToDecimals(context.decimals, x.value) : RoundHalfEven(x.value);
}

Real Sin(const CalcValue& x, const FunctionContext&) { return std::sin(Radians(x.value)); }

Real Sqrt(const CalcValue& x, const FunctionContext&) {
  if (x.value < 0) throw CalcError{MsgId::SqrtArgumentError};
  return std::sqrt(x.value);
}

Real Tan(const CalcValue& x, const FunctionContext&) {
  const Real cosine = std::cos(Radians(x.value));
  // The tangent is taken as sin over cos so that the cosine test above guards the division.
  if (std::fabs(cosine) < kTanCosineLimit) throw CalcError{MsgId::TanArgumentError};
  return std::sin(Radians(x.value)) / cosine;
}

using F = CalcFunction;

// The fields are function, name, roundsArgument, keepsVacancy and apply. ADP is the only entry
// that does not round its argument. ABS and ADP are the only ones that keep vacancy.
constexpr std::array kFunctions = {
    FunctionInfo{F::Atan, "ATAN", true, false, Atan},    FunctionInfo{F::Asin, "ASIN", true, false, Asin},
    FunctionInfo{F::Acos, "ACOS", true, false, Acos},    FunctionInfo{F::Abs, "ABS", true, true, Abs},
    FunctionInfo{F::Adp, "ADP", false, true, Adp},       FunctionInfo{F::Bin, "BIN", true, false, Bin},
    FunctionInfo{F::Bcd, "BCD", true, false, Bcd},       FunctionInfo{F::Cos, "COS", true, false, Cos},
    FunctionInfo{F::Exp, "EXP", true, false, Exp},       FunctionInfo{F::Fix, "FIX", true, false, Fix},
    FunctionInfo{F::Fup, "FUP", true, false, Fup},       FunctionInfo{F::Ln, "LN", true, false, Ln},
    FunctionInfo{F::Round, "ROUND", true, false, Round}, FunctionInfo{F::Sin, "SIN", true, false, Sin},
    FunctionInfo{F::Sqrt, "SQRT", true, false, Sqrt},    FunctionInfo{F::Tan, "TAN", true, false, Tan},
};

// The table is indexed by the enumeration.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kFunctions.size(); ++i) {
    if (static_cast<std::size_t>(kFunctions[i].function) != i) return false;
  }
  return true;
}
// If the enumeration or the table is reordered without the other, this fails at compile time.
static_assert(InEnumOrder());

}  // namespace

std::span<const FunctionInfo> CalcFunctions() { return kFunctions; }

const FunctionInfo& FunctionInfoOf(CalcFunction function) { return kFunctions[static_cast<std::size_t>(function)]; }

Real AtanOfPoint(Real i, Real j, bool fullCircle) {
  // A point at the origin has no angle.
  if (i == 0 && j == 0) throw CalcError{MsgId::AtanArgumentInvalid};
  // The arguments go in swapped order, j first and then i.
  const Real degrees = PointAngle(j, i) * kDegreesPerRadian;
  // With a full circle, for example, -90 becomes 270.
  return fullCircle && degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace osmet
