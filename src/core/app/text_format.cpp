/*
 * Builds the padded field texts from IntegerText and plain string operations, with no
 * locale-dependent formatter.
 */
#include "app/text_format.h"

namespace osmet {

std::string ZeroPaddedInteger(std::int64_t value, int digits) {
  std::string text = IntegerText(value);
  // The sign stays first and zeros go after it: -12 with 4 digits gives text "-12", digitCount 2,
  // two zeros at index 1, "-0012".
  const std::size_t signLength = value < 0 ? 1 : 0;
  const std::size_t digitCount = text.size() - signLength;
  if (digits > 0 && digitCount < static_cast<std::size_t>(digits)) {
    text.insert(signLength, static_cast<std::size_t>(digits) - digitCount, '0');
  }
  return text;
}

std::string AlignRight(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out += text;
  return out;
}

std::string AlignLeft(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

}  // namespace osmet
