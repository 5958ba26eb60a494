#include "interp/calc_value.h"

#include <cmath>

#include "interp/calc_error.h"

namespace osmet {
namespace {

// Halfway between the largest single value and 2^128: magnitudes from here on
// round to infinity.
constexpr Real kSingleOverflow = 0x1.ffffffp+127L;

}  // namespace

Real RoundToSingle(Real value) {
  if (!(std::fabs(value) < kSingleOverflow)) throw CalcError{MsgId::ExpressionInvalid};
  return static_cast<float>(value);
}

Real CheckedResult(Real value) {
  if (!std::isfinite(value)) throw CalcError{MsgId::ExpressionInvalid};
  return value;
}

}  // namespace osmet
