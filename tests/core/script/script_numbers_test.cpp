// Literals, number texts, FloatToStr and the Pascal form of strings.

#include "script/script_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace osmet::script {
namespace {

// Decimal literals above INT64_MAX are refused, while hexadecimal ones are read as 64-bit
// two's-complement patterns, so $FFFFFFFFFFFFFFFF is -1. A hex literal fails only when its
// significant digits exceed sixteen.
TEST(ScriptNumbersTest, IntegerLiteralsFitSixtyFourBits) {
  const struct {
    std::string literal;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"0", 0},
      {"9223372036854775807", INT64_MAX},
      {"9223372036854775808", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$7FFFFFFFFFFFFFFF", INT64_MAX},
      {"$FFFFFFFFFFFFFFFF", -1},
      {"$8000000000000000", INT64_MIN},
      {"$00000000000000001", 1},  // leading zeros do not count
      {"$10000000000000000", std::nullopt},
      {"$ff", 255},
  };
  for (const auto& c : cases) EXPECT_EQ(IntegerLiteralValue(c.literal), c.value) << c.literal;
}

// Underflow gives 0.0 instead of failing, while overflow gives nullopt. Mantissa and exponent are
// judged together: 0.00001e310 is 1e305 and fits, but 100000e305 is 1e310 and does not.
TEST(ScriptNumbersTest, RealLiteralsUnderflowToZeroAndOverflowToNothing) {
  EXPECT_EQ(RealLiteralValue("1.5"), 1.5);
  EXPECT_EQ(RealLiteralValue("2e3"), 2000.0);
  EXPECT_EQ(RealLiteralValue("1e-400"), 0.0);
  EXPECT_EQ(RealLiteralValue("0.0001e-320"), 0.0);
  EXPECT_EQ(RealLiteralValue("1e400"), std::nullopt);
  EXPECT_EQ(RealLiteralValue("100000e305"), std::nullopt);
  EXPECT_EQ(RealLiteralValue("0.00001e310"), 1e305);
}

// An unterminated quote keeps the text read so far, and a doubled quote gives one quote. A # code
// above 255, decimal or $hex, gives an empty string instead of failing.
TEST(ScriptNumbersTest, StringLiteralsAndCharacterCodes) {
  const struct {
    std::string literal;
    std::string value;
  } cases[] = {
      {"'abc'", "abc"},
      {"'It''s'", "It's"},
      {"''", ""},
      {"''''", "'"},
      {"'open", "open"},
      {"'open''", "open'"},
      {"#65", "A"},
      {"#$41", "A"},
      {"#0", std::string(1, '\0')},
      {"#255", "\xFF"},
      {"#256", ""},
      {"#$100", ""},
      {"#99999999999999999999999", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StringLiteralValue(c.literal), c.value) << c.literal;
}

// Leading blanks, a sign and $hex are allowed, but trailing blanks are not. The negative range
// reaches INT64_MIN, while the positive number of the same magnitude is refused.
TEST(ScriptNumbersTest, IntegerTextsAsStrToIntReadsThem) {
  const struct {
    std::string text;
    std::optional<std::int64_t> value;
  } cases[] = {
      {"12", 12},
      {"  -12", -12},
      {"+7", 7},
      {"$1f", 31},
      {"-$10", -16},
      {"12 ", std::nullopt},
      {"1.5", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"abc", std::nullopt},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadIntegerText(c.text), c.value) << c.text;
}

// Only plain decimal forms are read, and a missing integer or fraction part is allowed. Inf, nan,
// hex, comma decimals, a bare dot and a dangling exponent all fail; underflow again gives 0.0.
TEST(ScriptNumbersTest, RealTextsAsStrToFloatReadsThem) {
  const struct {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"2.5", 2.5},
      {" -1e2", -100.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"+3", 3.0},
      {"1e-999", 0.0},
      {"1e999", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"1e", std::nullopt},
      {"", std::nullopt},
      {"1,5", std::nullopt},
      {".", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRealText(c.text), c.value) << c.text;
}

// The output uses the shortest digits that round-trip. Fixed notation is kept while the decimal
// exponent lies in -5..14, so 0.00001 stays fixed but 1E-6 and 1E15 switch to E form; negative
// zero prints as 0.
TEST(ScriptNumbersTest, FloatToStrIsShortestWithFixedPointForExponentsMinusFiveToFourteen) {
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {0.1, "0.1"},
      {2, "2"},
      {-1.5, "-1.5"},
      {100000, "100000"},
      {0, "0"},
      {-0.0, "0"},
      {1e20, "1E20"},
      {1.5e-7, "1.5E-7"},
      {0.00001, "0.00001"},
      {0.000001, "1E-6"},
      {123456789012345, "123456789012345"},
      {1e15, "1E15"},
      {1.25e15, "1.25E15"},
      {0.1 + 0.2, "0.30000000000000004"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E308"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

// Runs of printable ASCII are quoted with quotes doubled, and every other byte becomes #$ with two
// hex digits. The Shift-JIS pair 83 41 is therefore coded byte by byte.
TEST(ScriptNumbersTest, PascalLiteralsQuotePrintablesAndCodeTheRest) {
  EXPECT_EQ(PascalLiteral(""), "''");
  EXPECT_EQ(PascalLiteral("AB\x83\x41"), "'AB'#$83#$41");
  EXPECT_EQ(PascalLiteral("It's"), "'It''s'");
  EXPECT_EQ(PascalLiteral("\r\nx"), "#$0D#$0A'x'");
  EXPECT_EQ(PascalLiteral(std::string(1, '\0')), "#$00");
  EXPECT_EQ(PascalLiteral("\x83"), "#$83");  // a lone lead byte at the end
}

}  // namespace
}  // namespace osmet::script
