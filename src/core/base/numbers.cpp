#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <system_error>

#include "base/errors.h"
#include "base/messages.h"

namespace osmet {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

// The exact binary value of the smallest long double has this many digits
// after the point; every digit further right is zero, so more decimals are
// never written (this also bounds the text for absurd requests).
constexpr long long kMaxDecimals = 16445;
// Digits before the point of the largest long double.
constexpr std::size_t kMaxWholeDigits = std::numeric_limits<Real>::max_exponent10 + 1;

bool HasNonZeroWholePart(std::string_view unsignedText) {
  const std::string_view whole = unsignedText.substr(0, unsignedText.find('.'));
  return whole.find_first_not_of('0') != std::string_view::npos;
}

// Powers of ten that a long double holds exactly (5^27 < 2^64).
constexpr int kExactPowersOfTen = 28;
constexpr std::array<Real, kExactPowersOfTen> kPowersOfTen = [] {
  std::array<Real, kExactPowersOfTen> powers{};
  Real power = 1;
  for (Real& entry : powers) {
    entry = power;
    power *= 10;
  }
  return powers;
}();

// The digits of a number as the reader takes them, kept for the common NC
// number (at most 19 significant digits, at most 27 after the point), which
// is read exactly and fast: the digits as a whole number, which a long double
// holds exactly, divided once by an exact power of ten, so the one rounding
// of the division gives the correctly rounded value, as the general reader
// does.
class QuickDigits {
 public:
  void TakePoint() { afterPoint_ = 0; }
  void TakeDigit(char c) {
    if (afterPoint_ >= 0) ++afterPoint_;
    if (whole_ == 0 && c == '0') return;
    ++significant_;
    whole_ = whole_ * 10 + static_cast<std::uint64_t>(c - '0');
  }
  bool PointTaken() const { return afterPoint_ >= 0; }
  // The exact magnitude; nullopt outside the common case.
  std::optional<Real> Magnitude() const {
    const int scale = afterPoint_ < 0 ? 0 : afterPoint_;
    if (significant_ > 19 || scale >= kExactPowersOfTen) return std::nullopt;
    return static_cast<Real>(whole_) / kPowersOfTen[static_cast<std::size_t>(scale)];
  }

 private:
  std::uint64_t whole_ = 0;  // the first 19 significant digits (wraps beyond; then unused)
  int significant_ = 0;
  int afterPoint_ = -1;  // digits after the point; -1 before the point
};

// Converts the characters the reader took: an optional sign, digits and at
// most one point, whose digits are `digits`.
Real ConvertTaken(std::string_view taken, const QuickDigits& digits) {
  const bool negative = taken.front() == '-';
  std::string_view magnitudeText = taken;
  if (taken.front() == '-' || taken.front() == '+') magnitudeText.remove_prefix(1);
  if (magnitudeText.empty()) throw ConversionError(MessageText(MsgId::NotANumber));

  // A lone point reads as "0"; "7." reads as "7.0" (from_chars accepts the
  // trailing point as it is).
  Real magnitude = 0;
  if (const std::optional<Real> quick = digits.Magnitude()) {
    magnitude = *quick;
  } else if (magnitudeText != ".") {
    const auto [end, ec] = std::from_chars(magnitudeText.data(), magnitudeText.data() + magnitudeText.size(), magnitude,
                                           std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
      // Too large to hold is an error. Below the normal range (some 4930
      // zeros after the point) the reader gives no value; that reads as zero.
      if (HasNonZeroWholePart(magnitudeText)) throw ConversionError(MessageText(MsgId::NumberOutOfRange));
      magnitude = 0;
    }
  }
  return negative ? -magnitude : magnitude;
}

std::string NonFiniteText(Real value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// GCC's 128-bit integer (marked as an extension, which it is).
__extension__ typedef unsigned __int128 Uint128;

// The fixed-point text of a finite value below 2^64 with at most 18 digits
// after the point, correctly rounded (half to even) from the exact binary
// value as to_chars does, in integer arithmetic: value = m * 2^-s, and the
// text is round(m * 10^digits / 2^s) with the point put in (zero, of either
// sign, has m = 0). nullopt when the value is outside that range.
std::optional<std::string> QuickFixedText(Real value, int digits) {
  static_assert(std::numeric_limits<Real>::digits == 64, "Real is the x87 extended format");
  if (digits > 18) return std::nullopt;
  // The x87 extended format: 64-bit significand with its integer bit, then
  // the sign and a 15-bit exponent biased by 16383 (0 for subnormals, which
  // behave as exponent 1).
  unsigned char bytes[sizeof(Real)];
  std::memcpy(bytes, &value, sizeof bytes);
  std::uint64_t mantissa = 0;
  std::memcpy(&mantissa, bytes, sizeof mantissa);
  const int biased = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
  const int shift = 16383 + 63 - (biased == 0 ? 1 : biased);  // value = mantissa * 2^-shift
  if (shift <= 0) return std::nullopt;
  std::uint64_t scale = 1;
  for (int i = 0; i < digits; ++i) scale *= 10;
  const Uint128 scaled = static_cast<Uint128>(mantissa) * scale;  // below 2^124
  Uint128 rounded = 0;
  if (shift < 125) {
    rounded = scaled >> shift;
    const Uint128 rest = scaled - (rounded << shift);
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
  }  // else the value is below half a unit of the last digit: it rounds to 0
  const Uint128 whole = rounded / scale;
  if (whole > std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
  const auto fractionDigits = static_cast<std::uint64_t>(rounded % scale);

  char buffer[48];
  char* out = buffer;
  if (std::signbit(value)) *out++ = '-';
  out = std::to_chars(out, buffer + sizeof buffer, static_cast<std::uint64_t>(whole)).ptr;
  if (digits > 0) {
    *out++ = '.';
    char* const end = out + digits;
    std::uint64_t rest = fractionDigits;
    for (char* digit = end; digit != out;) {
      *--digit = static_cast<char>('0' + rest % 10);
      rest /= 10;
    }
    out = end;
  }
  return std::string(buffer, out);
}

std::string FixedText(Real value, int digits) {
  if (std::optional<std::string> quick = QuickFixedText(value, digits)) return std::move(*quick);
  char local[128];
  auto result = std::to_chars(local, local + sizeof local, value, std::chars_format::fixed, digits);
  if (result.ec == std::errc()) return std::string(local, result.ptr);

  std::string text(1 + kMaxWholeDigits + 1 + static_cast<std::size_t>(digits), '\0');
  result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, digits);
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  return text;
}

// The other side of a right triangle with hypotenuse 1: sqrt(1 - x^2), which
// has no value for |x| > 1 (nor for NaN).
Real CoSide(Real x) {
  if (!(std::fabs(x) <= 1)) throw MathError(MessageText(MsgId::InvalidFloatOperation));
  return std::sqrt(1 - x * x);
}

std::optional<std::int32_t> FitInt32(Real integral) {
  constexpr Real kLow = std::numeric_limits<std::int32_t>::min();
  constexpr Real kHigh = std::numeric_limits<std::int32_t>::max();
  if (!(integral >= kLow && integral <= kHigh)) return std::nullopt;  // NaN fails both tests
  return static_cast<std::int32_t>(integral);
}

std::optional<std::int64_t> FitInt64(Real integral) {
  // -2^63 and 2^63 are exact in an extended real; 2^63 itself does not fit.
  constexpr Real kLow = -9223372036854775808.0L;
  constexpr Real kBeyond = 9223372036854775808.0L;
  if (!(integral >= kLow && integral < kBeyond)) return std::nullopt;  // NaN fails both tests
  return static_cast<std::int64_t>(integral);
}

}  // namespace

LeadingNumber ParseLeadingNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  if (start == text.size()) return {};

  std::size_t pos = start;
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  QuickDigits digits;
  for (; pos < text.size(); ++pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c == '.' && !digits.PointTaken()) {
      digits.TakePoint();
    } else if (IsDigit(c)) {
      digits.TakeDigit(static_cast<char>(c));
    } else {
      break;
    }
  }
  if (pos == start) return {};
  return {ConvertTaken(text.substr(start, pos - start), digits), pos + 1, digits.PointTaken()};
}

std::string NumberText(int decimals, Real value) {
  // Infinities and NaN cannot be written as NC numbers; they get a text that
  // no reader takes for a number.
  if (!std::isfinite(value)) return NonFiniteText(value);

  const int digits = static_cast<int>(std::min(std::llabs(decimals), kMaxDecimals));
  std::string text = FixedText(value, digits);
  if (decimals < 0) text.erase(text.find_last_not_of('0') + 1);
  // A value that rounds to zero is written without its sign.
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

Real RoundToDecimals(int decimals, Real value) {
  if (!std::isfinite(value)) return value;
  // Zero of either sign is written "0.000" and reads back as +0.
  if (value == 0) return 0;
  return ParseLeadingNumber(NumberText(decimals, value)).value;
}

Real IntPower(Real base, int count) {
  if (count < 0) throw SilentAbort();
  // Step-by-step multiplication, each product rounded. Rounding does not
  // depend on the sign, so the magnitude is multiplied alone and the sign put
  // on at the end; once the product stops changing (zero, infinity, a factor
  // of one) the remaining steps cannot change it either.
  const Real magnitude = std::fabs(base);
  Real result = 1;
  for (int i = 0; i < count && !std::isnan(result); ++i) {
    const Real next = result * magnitude;
    if (next == result) break;
    result = next;
  }
  const bool negative = std::signbit(base) && count % 2 == 1;
  return negative ? -result : result;
}

Real Tan(Real x) { return std::sin(x) / std::cos(x); }

Real ArcSin(Real x) { return PointAngle(CoSide(x), x); }

Real ArcCos(Real x) { return PointAngle(x, CoSide(x)); }

Real PointAngle(Real x, Real y) {
  if (x == 0) {
    if (y > 0) return kPi / 2;
    return y < 0 ? -kPi / 2 : 0;
  }
  if (y == 0) return x > 0 ? 0 : kPi;
  const Real angle = std::atan(y / x);
  if (x > 0) return angle;
  return y > 0 ? angle + kPi : angle - kPi;
}

// rint rounds in the current mode, which the program never changes from
// round-half-even; unlike nearbyint it does not save and restore the
// floating-point environment on every call.
Real RoundHalfEven(Real value) { return std::rint(value); }

std::optional<std::int32_t> RoundToInt32(Real value) {
  // The values that round (half to even) into the range; NaN fails the test.
  if (!(value >= -2147483648.5L && value < 2147483647.5L)) return std::nullopt;
  return static_cast<std::int32_t>(std::lrint(value));
}

std::optional<std::int32_t> TruncToInt32(Real value) { return FitInt32(std::trunc(value)); }

std::optional<std::int64_t> RoundToInt64(Real value) { return FitInt64(std::rint(value)); }

std::optional<std::int64_t> TruncToInt64(Real value) { return FitInt64(std::trunc(value)); }

}  // namespace osmet
