/*
 * Converts scalar option values to and from text with std::to_chars and std::from_chars, which
 * ignore the locale. The formatters always produce text. Each parser returns nullopt unless the
 * whole text is consumed, and integers and colours are also range-checked.
 */
#include "options/value_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/sjis.h"

namespace osmet {
namespace {

// The text without one leading '+', which from_chars does not take.
std::string_view WithoutPlus(std::string_view text) {
  // A '+' directly before '-' is kept, so "+-5" fails instead of reading as -5. A lone "+" is kept
  // and fails too.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

}  // namespace

std::string BoolText(bool value) { return value ? "true" : "false"; }

std::string IntegerText(std::int64_t value) {
  // 24 bytes hold any int64 in decimal (at most 20 characters), so to_chars cannot fail here.
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string ColourText(Colour value) {
  std::array<char, 8> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value, 16);
  const std::string hex = sjis::UpperAscii(std::string_view(digits.data(), result.ptr));
  // Pads with zeros on the left to eight digits: 255 becomes "0x000000FF".
  return "0x" + std::string(8 - hex.size(), '0') + hex;
}

std::string RealText(Real value) {
  if (value == 0) value = 0;  // negative zero prints as zero
  std::string text(64, '\0');
  for (;;) {
    // Fixed notation without a precision gives the shortest text that reads back exactly. A value
    // like 1e300 needs over 300 characters, so the buffer grows fourfold (64, 256, 1024) until it
    // fits.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc()) {
      text.resize(static_cast<std::size_t>(result.ptr - text.data()));
      return text;
    }
    text.resize(text.size() * 4);
  }
}

std::optional<bool> ParseBool(std::string_view text) {
  const std::string upper = sjis::UpperAscii(text);
  if (upper == "TRUE" || upper == "1") return true;
  if (upper == "FALSE" || upper == "0") return false;
  return std::nullopt;
}

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t low, std::int64_t high) {
  text = WithoutPlus(text);
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<Colour> ParseColour(std::string_view text) {
  // On the hex path, "0x1A" gives 26. "0x" alone has size 2 and falls through to the decimal path,
  // where it fails.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const std::string_view digits = text.substr(2);
    Colour value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
  }
  const auto value = ParseInteger(text, 0, std::numeric_limits<Colour>::max());
  if (!value) return std::nullopt;
  return static_cast<Colour>(*value);
}

std::optional<Real> ParseReal(std::string_view text) {
  text = WithoutPlus(text);
  Real value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  // from_chars accepts "inf" and "nan", so non-finite results are refused here.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace osmet
