#pragma once
// The arithmetic of the script language without undefined behaviour:
// integers wrap in two's complement, division by zero and results that are
// not finite end the run with the system's messages, every conversion of a
// real to an integer is range-checked.

#include <cstdint>

#include "base/real.h"

namespace osmet::script {

inline std::int64_t WrapAdd(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
inline std::int64_t WrapSubtract(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
inline std::int64_t WrapMultiply(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
inline std::int64_t WrapNegate(std::int64_t a) { return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(a)); }

// Shifts by a count outside 0..63 give 0; shr is unsigned.
inline std::int64_t ShiftLeft(std::int64_t a, std::int64_t count) {
  if (count < 0 || count > 63) return 0;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) << count);
}
inline std::int64_t ShiftRight(std::int64_t a, std::int64_t count) {
  if (count < 0 || count > 63) return 0;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) >> count);
}

// Toward zero; INT64_MIN div -1 is INT64_MIN. Raises ScriptError "ゼロ割エラー！"
// for a zero divisor.
std::int64_t IntegerDivide(std::int64_t a, std::int64_t b);
// The remainder with the sign of the dividend; INT64_MIN mod -1 is 0. Raises
// ScriptError "ゼロ割エラー！" for a zero divisor.
std::int64_t IntegerModulo(std::int64_t a, std::int64_t b);

// Real results: ScriptError "ゼロ割エラー！" for a division by zero,
// "無効な浮動小数点演算です" for any other result that is not finite.
Real RealDivide(Real a, Real b);
Real CheckedReal(Real result);
// A real stored in a variable or handed over as a double; the same error when
// it does not fit a double.
double StoredReal(Real value);

// Real to integer, toward zero or to nearest (halves to even). Raises
// ScriptError "数値が扱える範囲を超えています" for NaN, an infinity or a value
// outside the 64-bit range.
std::int64_t TruncateReal(Real value);
std::int64_t RoundReal(Real value);

}  // namespace osmet::script
