/*
 * Division, remainder and real-to-integer conversions that end the run with a ScriptError through
 * Fail instead of hitting undefined behaviour or non-finite values.
 */
#include "script/script_arithmetic.h"

#include <cmath>
#include <limits>

#include "base/numbers.h"
#include "script/script_error.h"

namespace osmet::script {

std::int64_t IntegerDivide(std::int64_t a, std::int64_t b) {
  if (b == 0) Fail(MsgId::DivisionByZero);
  // INT64_MIN / -1 overflows in C++; negating with wrap-around gives INT64_MIN instead.
  if (b == -1) return WrapNegate(a);
  return a / b;
}

std::int64_t IntegerModulo(std::int64_t a, std::int64_t b) {
  if (b == 0) Fail(MsgId::DivisionByZero);
  // Any a mod -1 is 0, and skipping the % avoids the same INT64_MIN overflow.
  if (b == -1) return 0;
  return a % b;
}

Real RealDivide(Real a, Real b) {
  // Checked before dividing, so 0/0 reports division by zero rather than the invalid operation its
  // NaN would give.
  if (b == 0) Fail(MsgId::DivisionByZero);
  return CheckedReal(a / b);
}

Real CheckedReal(Real result) {
  if (!std::isfinite(result)) Fail(MsgId::InvalidFloatOperation);
  return result;
}

double StoredReal(Real value) {
  const auto stored = static_cast<double>(CheckedReal(value));
  // Checked again after narrowing, because a finite Real can still overflow to an infinity as a
  // double.
  if (!std::isfinite(stored)) Fail(MsgId::InvalidFloatOperation);
  return stored;
}

std::int64_t TruncateReal(Real value) {
  const auto integer = TruncToInt64(value);
  if (!integer) Fail(MsgId::NumberOutOfRange);
  return *integer;
}

std::int64_t RoundReal(Real value) {
  const auto integer = RoundToInt64(value);
  if (!integer) Fail(MsgId::NumberOutOfRange);
  return *integer;
}

}  // namespace osmet::script
