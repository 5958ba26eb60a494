/*
 * Converts between script texts and numbers without the C locale. The literal readers and the
 * StrToInt and StrToFloat readers share the same unsigned parsers: the public readers strip blanks
 * and a sign, and UnsignedIntegerText chooses hex or decimal. IsDecimalNumber limits real texts to
 * plain decimal form before from_chars reads them, and BelowOne decides whether an out-of-range
 * real read underflowed or overflowed. The writers turn values back into text: FloatToStr reshapes
 * the shortest scientific form from to_chars, and PascalLiteral walks Shift-JIS characters.
 */
#include "script/script_numbers.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

#include "base/numbers.h"
#include "base/sjis.h"

namespace osmet::script {
namespace {

constexpr int kHexDigitsOf64Bits = 16;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "$" and hex digits as a 64-bit pattern; nothing beyond 64 bits.
std::optional<std::uint64_t> HexBits(std::string_view digits) {
  // A "$" with no digits is not a number.
  if (digits.empty()) return std::nullopt;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // More than 16 significant digits would shift bits out of the top, so those texts are refused
  // rather than truncated.
  if (digits.size() > kHexDigitsOf64Bits) return std::nullopt;
  std::uint64_t bits = 0;
  for (const char c : digits) {
    const int value = HexValue(c);
    if (value < 0) return std::nullopt;
    bits = bits << 4 | static_cast<std::uint64_t>(value);
  }
  return bits;
}

// Decimal digits only, with an optional minus sign the caller has removed.
std::optional<std::int64_t> DecimalValue(std::string_view digits, bool negative) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  // Unsigned from_chars takes no sign at all, so a "+" or "-" left in the text fails here.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;
  // The magnitude 2^63 fits only as a negative: "-9223372036854775808" is INT64_MIN, the same
  // digits without a minus are out of range.
  if (magnitude > kMaxMagnitude || (magnitude == kMaxMagnitude && !negative)) return std::nullopt;
  // Two's complement negation in unsigned arithmetic, so negating 2^63 gives INT64_MIN without
  // signed overflow.
  const std::uint64_t bits = negative ? ~magnitude + 1 : magnitude;
  return static_cast<std::int64_t>(bits);
}

std::optional<std::int64_t> UnsignedIntegerText(std::string_view text, bool negative) {
  if (!text.empty() && text.front() == '$') {
    const auto bits = HexBits(text.substr(1));
    if (!bits) return std::nullopt;
    // Hex takes its 64 bits as they are and a minus negates the pattern: "-$1" is -1 and
    // "$FFFFFFFFFFFFFFFF" is -1 too.
    return static_cast<std::int64_t>(negative ? ~*bits + 1 : *bits);
  }
  return DecimalValue(text, negative);
}

std::string_view SkipLeadingBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return text;
}

// The decimal exponent of the leading digit of digits[.digits][e exponent];
// only its sign matters (below zero: the value is below 1).
bool BelowOne(std::string_view number) {
  const std::size_t e = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view text = number.substr(e + 1);
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    // Clamping keeps a long run of exponent digits from overflowing long long; the sign is applied
    // after the clamp.
    constexpr long long kBeyond = 1'000'000'000;  // far beyond any double's exponent
    for (const char c : text) exponent = std::min(kBeyond, exponent * 10 + (c - '0'));
    if (negative) exponent = -exponent;
  }
  const std::size_t point = mantissa.find('.');
  const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
  const std::size_t first = mantissa.find_first_of("123456789");
  // A mantissa with no non-zero digit is zero, which counts as below one.
  if (first == std::string_view::npos) return true;
  // Example: "0.00123e2" has one integer digit and its first non-zero digit at index 4, so leading
  // is -3; with exponent 2 the sum is -1, below one (0.123). For "12e-1" leading is 1 and the sum
  // 0, so not below one (1.2).
  const long long leading = first < integerDigits ? static_cast<long long>(integerDigits - first - 1)
                                                  : -static_cast<long long>(first - integerDigits);
  return leading + exponent < 0;
}

// digits[.digits][(e|E)[sign]digits] with at least one digit before the
// exponent; from_chars would take more (inf, nan, hex) than a script may.
bool IsDecimalNumber(std::string_view text) {
  std::size_t pos = 0;
  std::size_t digits = 0;
  const auto skipDigits = [&]() {
    while (pos < text.size() && IsDigit(static_cast<unsigned char>(text[pos]))) {
      ++pos;
      ++digits;
    }
  };
  skipDigits();
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    skipDigits();
  }
  // The digits on both sides of the point are counted together, so ".5" and "5." pass but "."
  // alone does not.
  if (digits == 0) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // The exponent needs digits of its own: "1e" and "1e+" fail.
    digits = 0;
    skipDigits();
    if (digits == 0) return false;
  }
  return pos == text.size();
}

// A decimal number as IsDecimalNumber accepts it, without sign.
std::optional<double> UnsignedRealValue(std::string_view number) {
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Out of range on a value below one is underflow and reads as 0; on any other value it is
    // overflow and reads as nothing.
    if (BelowOne(number)) return 0.0;
    return std::nullopt;
  }
  // The whole text must be consumed; trailing characters make it fail.
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> IntegerLiteralValue(std::string_view literal) {
  return UnsignedIntegerText(literal, false);
}

std::optional<double> RealLiteralValue(std::string_view literal) { return UnsignedRealValue(literal); }

std::string StringLiteralValue(std::string_view literal) {
  if (literal.empty()) return {};
  if (literal.front() == '#') {
    std::string_view digits = literal.substr(1);
    std::optional<std::int64_t> code;
    if (!digits.empty() && digits.front() == '$') {
      // A hex code of 256 or more leaves code empty, so the literal becomes ''.
      if (const auto bits = HexBits(digits.substr(1)); bits && *bits < 256) code = static_cast<std::int64_t>(*bits);
    } else {
      // "#-1" fails here, because DecimalValue takes no sign.
      code = DecimalValue(digits, false);
    }
    // Example: "#65" and "#$41" both give "A"; "#256" gives ''.
    if (!code || *code < 0 || *code > 255) return {};
    return std::string(1, static_cast<char>(*code));
  }
  std::string text;
  // Starts at 1 to skip the opening quote: "'it''s'" gives it's.
  for (std::size_t pos = 1; pos < literal.size(); ++pos) {
    if (literal[pos] == '\'') {
      // Only a quote in the last position is dropped as the closing one; with no closing quote
      // every character is kept.
      if (pos + 1 >= literal.size()) break;  // the closing quote
      ++pos;                                 // '' stands for one quote
    }
    text += literal[pos];
  }
  return text;
}

std::optional<std::int64_t> ReadIntegerText(std::string_view text) {
  text = SkipLeadingBlanks(text);
  bool negative = false;
  // The sign must come right after the blanks: "+$10" is 16, "- 5" fails.
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  return UnsignedIntegerText(text, negative);
}

std::optional<double> ReadRealText(std::string_view text) {
  text = SkipLeadingBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The shape check refuses texts such as "inf", "nan" and hex floats that from_chars would
  // accept.
  if (!IsDecimalNumber(text)) return std::nullopt;
  const auto value = UnsignedRealValue(text);
  if (!value) return std::nullopt;
  // The sign is applied after reading, so "-0" gives negative zero.
  return negative ? -*value : *value;
}

std::string FloatToStr(double value) {
  // Negative zero compares equal to 0 and prints as "0" too.
  if (value == 0) return "0";
  // The shortest round-trip digits: "d[.ddd]e[+-]xx".
  std::array<char, 64> buffer{};
  // Example: 1234.5 comes out as "1.2345e+03": mantissa "1.2345", exponent 3, digits "12345".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  const std::string_view scientific(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  const std::size_t e = scientific.find('e');
  std::string_view mantissa = scientific.substr(0, e);
  int exponent = 0;
  std::string_view exponentText = scientific.substr(e + 1);
  // from_chars takes a "-" but not a "+", so only the plus is removed.
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  std::string sign;
  if (mantissa.front() == '-') {
    sign = "-";
    mantissa.remove_prefix(1);
  }
  std::string digits(1, mantissa.front());
  if (mantissa.size() > 2) digits += mantissa.substr(2);  // after "d."

  constexpr int kLowestFixed = -5;
  constexpr int kHighestFixed = 14;
  if (exponent < kLowestFixed || exponent > kHighestFixed) {
    std::string text = sign + digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    return text + "E" + std::to_string(exponent);
  }
  // Example: 0.001 is "1e-03": exponent -3 gives "0.", two zeros and "1".
  if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  // Example: 100000 is "1e+05": six integer digits, so "1" is padded with five zeros.
  if (digits.size() <= integerDigits) return sign + digits + std::string(integerDigits - digits.size(), '0');
  // Example: for 1234.5, the first four digits come before the point: "1234.5".
  return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

std::string IntegerToText(std::int64_t value) {
  // The longest value, INT64_MIN, takes 20 characters, so 24 always fits.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string PascalLiteral(std::string_view bytes) {
  if (bytes.empty()) return "''";
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string text;
  bool quoted = false;
  // Steps by whole Shift-JIS characters, so both bytes of a double-byte character are kept
  // together and written as hex.
  for (std::size_t pos = 0; pos < bytes.size(); pos = sjis::NextCharStart(bytes, pos)) {
    const std::size_t length = sjis::CharLength(bytes, pos);
    const bool printable = length == 1 && IsPrintable(static_cast<unsigned char>(bytes[pos]));
    // A quote opens or closes only where printable and hex runs meet: "a", a line feed and "b"
    // give 'a'#$0A'b'.
    if (printable != quoted) {
      text += '\'';
      quoted = printable;
    }
    if (printable) {
      text += bytes[pos];
      if (bytes[pos] == '\'') text += '\'';
      continue;
    }
    for (std::size_t i = pos; i < pos + length; ++i) {
      const auto byte = static_cast<unsigned char>(bytes[i]);
      text += "#$";
      text += kHex[byte >> 4];
      text += kHex[byte & 0xF];
    }
  }
  // Closes a run that is still open at the end of the bytes.
  if (quoted) text += '\'';
  return text;
}

}  // namespace osmet::script
