#pragma once
// Reading and writing NC numbers, the small maths helpers and the character
// tests. Nothing here depends on the C locale.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/real.h"

namespace osmet {

struct LeadingNumber {
  Real value = 0;
  // 1-based position of the first character not taken; 0 when no number was
  // taken (length + 1 when the whole text was used).
  std::size_t next = 0;
  bool pointTaken = false;  // the number was written with a decimal point
};

// Reads the number at the start of a text: blanks before it, one sign as the
// first character taken, digits, one decimal point. A sign alone raises
// ConversionError.
LeadingNumber ParseLeadingNumber(std::string_view text);

// Fixed-point text with |decimals| digits after the point, correctly rounded
// from the exact binary value; negative decimals drop the trailing zeros but
// keep the point (100 -> "100."). Negative zero prints as zero.
std::string NumberText(int decimals, Real value);

// The value as NumberText writes it, read back.
Real RoundToDecimals(int decimals, Real value);

// base multiplied count times; a negative count raises SilentAbort.
Real IntPower(Real base, int count);

Real Tan(Real x);
// Raise MathError for |x| > 1.
Real ArcSin(Real x);
Real ArcCos(Real x);
// Angle of (x, y) from the positive x axis, -pi..pi.
Real PointAngle(Real x, Real y);

// Rounding rules: "to nearest" is halves to even; truncation toward zero.
Real RoundHalfEven(Real value);
// Range-checked conversions: nullopt when the value (after rounding or
// truncation) is not finite or does not fit.
std::optional<std::int32_t> RoundToInt32(Real value);
std::optional<std::int32_t> TruncToInt32(Real value);
std::optional<std::int64_t> RoundToInt64(Real value);
std::optional<std::int64_t> TruncToInt64(Real value);

constexpr bool InByteRange(unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsPrintable(unsigned char c) { return c >= 32 && c <= 126; }
constexpr bool IsAsciiUpper(unsigned char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiLetter(unsigned char c) { return IsAsciiUpper(c) || IsAsciiLower(c); }

}  // namespace osmet
