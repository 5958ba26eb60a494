#pragma once
// Numbers of the script language as text: the literals of the tokenizer,
// the texts StrToInt and StrToFloat read, FloatToStr, and the Pascal form of
// a string for listings. Nothing here depends on the C locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace osmet::script {

// An integer literal: decimal digits, or "$" and hex digits (up to 64 bits
// of them: "$FFFFFFFFFFFFFFFF" is -1). Nothing when the value does not fit.
std::optional<std::int64_t> IntegerLiteralValue(std::string_view literal);

// A real literal as the tokenizer takes it (digits, point, exponent).
// Values too small for a double read as 0; nothing when too large.
std::optional<double> RealLiteralValue(std::string_view literal);

// A string literal: '...' with '' for a quote (the closing quote may be
// missing), or "#" with a decimal or "$" hex character code: the byte of that
// code, or '' when the code is 256 or more.
std::string StringLiteralValue(std::string_view literal);

// A text read as an integer (StrToInt): blanks before it, an optional sign,
// then decimal digits or "$" and hex digits, and nothing after. Nothing when
// the text is not such a number or the number does not fit.
std::optional<std::int64_t> ReadIntegerText(std::string_view text);

// A text read as a real (StrToFloat): blanks before it, an optional sign,
// digits with an optional point and exponent, and nothing after. Nothing when
// the text is not such a number or its value is beyond the range of a double.
std::optional<double> ReadRealText(std::string_view text);

// FloatToStr: the shortest text that reads back as the same double, in
// fixed-point for decimal exponents -5 to 14 (0.1, 2, -1.5, 100000), else as
// mantissa, "E" and exponent (1E20, 1.5E-7). Negative zero prints as 0.
std::string FloatToStr(double value);

// Decimal text of an integer.
std::string IntegerToText(std::int64_t value);

// A byte string as a Pascal literal: runs of printable single-byte
// characters inside quotes (a quote doubled), every other byte as #$XX, both
// bytes of a double-byte character included ('AB'#$83#$41); '' when empty.
std::string PascalLiteral(std::string_view bytes);

}  // namespace osmet::script
