#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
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

// Converts the characters the reader took: an optional sign, digits and at
// most one point.
Real ConvertTaken(std::string_view taken) {
  const bool negative = taken.front() == '-';
  std::string_view magnitudeText = taken;
  if (taken.front() == '-' || taken.front() == '+') magnitudeText.remove_prefix(1);
  if (magnitudeText.empty()) throw ConversionError(MessageText(MsgId::NotANumber));

  // A lone point reads as "0"; "7." reads as "7.0" (from_chars accepts the
  // trailing point as it is).
  Real magnitude = 0;
  if (magnitudeText != ".") {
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

std::string FixedText(Real value, int digits) {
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

}  // namespace

LeadingNumber ParseLeadingNumber(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};

  std::size_t pos = start;
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  bool pointTaken = false;
  for (; pos < text.size(); ++pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c == '.' && !pointTaken) {
      pointTaken = true;
    } else if (!IsDigit(c)) {
      break;
    }
  }
  if (pos == start) return {};
  return {ConvertTaken(text.substr(start, pos - start)), pos + 1};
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

Real RoundHalfEven(Real value) { return std::nearbyint(value); }

std::optional<std::int32_t> RoundToInt32(Real value) { return FitInt32(RoundHalfEven(value)); }

std::optional<std::int32_t> TruncToInt32(Real value) { return FitInt32(std::trunc(value)); }

}  // namespace osmet
