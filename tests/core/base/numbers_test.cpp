/*
 * Tests ParseLeadingNumber, which reads a number from the start of a text and returns its value
 * with the position after it. NumberText and RoundToDecimals write and round fixed-point values
 * from their exact binary value. IntPower, PointAngle and the trigonometric functions are checked
 * with their error cases, along with half-even rounding, range-checked conversions to 32- and
 * 64-bit integers and byte classes. A randomized test compares the fast reading and writing paths
 * with std::from_chars and std::to_chars.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "base/errors.h"
#include "base/messages.h"

namespace osmet {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kInf = std::numeric_limits<Real>::infinity();
constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kMax = std::numeric_limits<Real>::max();

// 1 + 2^-64 written out exactly: halfway between 1 and the next long double.
const std::string kHalfwayAboveOne = "1.0000000000000000000542101086242752217003726400434970855712890625";

// next is the 1-based position of the first character not taken, or 0 when no number starts the
// text: in "  -12.5X" the X is at index 7, so next is 8, and in "12 3" the space stops the number,
// so next is 3.
struct ParseCase {
  std::string text;
  Real value;
  std::size_t next;
};

// Leading blanks, one sign, digits and at most one point are taken; a lone point is the number 0,
// a second point or a sign after digits ends the number, and "INF" is no number.
TEST(ParseLeadingNumberTest, TakesBlanksSignDigitsAndOnePoint) {
  const ParseCase cases[] = {
      {"  -12.5X", -12.5L, 8},
      {"7.", 7, 3},
      {".", 0, 2},
      {"X1", 0, 0},
      {"12.3.4", 12.3L, 5},
      {"", 0, 0},
      {"   ", 0, 0},
      {"+5", 5, 3},
      {"-.5", -0.5L, 4},
      {"  .5 ", 0.5L, 5},
      {"12 3", 12, 3},
      {"1-2", 1, 2},
      {"1+2", 1, 2},
      {"007", 7, 4},
      {"1\x81\x40", 1, 2},
      {"0.1", 0.1L, 4},
      {"123456789012345678901234567890", 123456789012345678901234567890.0L, 31},
      {"INF", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("text: \"" + c.text + "\"");
    const LeadingNumber number = ParseLeadingNumber(c.text);
    EXPECT_EQ(number.value, c.value);
    EXPECT_EQ(number.next, c.next);
  }
}

// The exact halfway text rounds to the even neighbour, 1; one more digit past the halfway point
// rounds up to the next long double.
TEST(ParseLeadingNumberTest, RoundsCorrectlyToNearestEven) {
  EXPECT_EQ(ParseLeadingNumber(kHalfwayAboveOne).value, 1.0L);
  EXPECT_EQ(ParseLeadingNumber(kHalfwayAboveOne + "1").value, std::nextafter(1.0L, 2.0L));
  EXPECT_EQ(ParseLeadingNumber("-" + kHalfwayAboveOne + "1").value, -std::nextafter(1.0L, 2.0L));
}

TEST(ParseLeadingNumberTest, NegativeZeroKeepsItsSign) {
  EXPECT_TRUE(std::signbit(ParseLeadingNumber("-0").value));
  EXPECT_TRUE(std::signbit(ParseLeadingNumber("-.").value));
}

// A sign with no digit or point right after it is an error, also when blanks come between sign and
// digit.
TEST(ParseLeadingNumberTest, SignAloneIsAConversionError) {
  for (const std::string text : {"-", "+X", "  + 1", "-A", "+"}) {
    SCOPED_TRACE("text: \"" + text + "\"");
    try {
      ParseLeadingNumber(text);
      ADD_FAILURE() << "no error raised";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.Text()), MessageText(MsgId::NotANumber));
    }
  }
}

TEST(ParseLeadingNumberTest, TooLargeIsAnErrorTooSmallIsZero) {
  try {
    ParseLeadingNumber("1" + std::string(5000, '0'));
    ADD_FAILURE() << "no error raised";
  } catch (const ConversionError& error) {
    EXPECT_EQ(std::string(error.Text()), MessageText(MsgId::NumberOutOfRange));
  }
  // 0.0…01 with 5000 zeros underflows to zero without error; its text is 5004 characters, so next
  // is 5005.
  const LeadingNumber tiny = ParseLeadingNumber("-0." + std::string(5000, '0') + "1");
  EXPECT_EQ(tiny.value, 0);
  EXPECT_EQ(tiny.next, 5005u);
}

struct TextCase {
  int decimals;
  Real value;
  std::string text;
};

// Positive decimals write exactly that many digits; negative decimals write at most that many,
// dropping trailing zeros but keeping the point, so 100 with -3 is "100." and 0.0004 rounds to
// "0.".
TEST(NumberTextTest, WritesFixedPointRoundedFromTheExactBinaryValue) {
  const TextCase cases[] = {
      {-3, 100, "100."},
      {-7, 0.1L, "0.1"},
      {3, 2, "2.000"},
      {0, 2.4L, "2"},
      {-3, 0.0004L, "0."},
      {-3, 12.5L, "12.5"},
      {-3, 3, "3."},
      {3, 12.5L, "12.500"},
      {-2, 1.10L, "1.1"},
      {-3, -12.5L, "-12.5"},
      {3, 1e20L, "100000000000000000000.000"},
      // Halves of the exact value go to the even digit.
      {2, 0.125L, "0.12"},
      {2, 0.375L, "0.38"},
      {0, 2.5L, "2"},
      {0, 3.5L, "4"},
      {0, -2.5L, "-2"},
      // The binary value lies below or above the decimal text it came from.
      {2, 2.675L, "2.67"},
      {2, 1.005L, "1.00"},
      {1, 0.35L, "0.3"},
      {1, 0.15L, "0.2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("decimals " + std::to_string(c.decimals) + ", expected " + c.text);
    EXPECT_EQ(NumberText(c.decimals, c.value), c.text);
  }
}

// A result that rounds to zero prints without a minus sign, while -0.0006 at three decimals rounds
// away from zero to -0.001 and keeps it.
TEST(NumberTextTest, NegativeZeroAndValuesRoundingToZeroPrintAsZero) {
  const TextCase cases[] = {
      {3, -0.0L, "0.000"},  {3, -0.0001L, "0.000"}, {0, -0.4L, "0"},
      {-3, -0.0004L, "0."}, {-3, -0.0L, "0."},      {3, -0.0006L, "-0.001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("decimals " + std::to_string(c.decimals) + ", expected " + c.text);
    EXPECT_EQ(NumberText(c.decimals, c.value), c.text);
  }
}

TEST(NumberTextTest, ValuesThatAreNotFiniteGetATextNoReaderTakesForANumber) {
  EXPECT_EQ(NumberText(3, kNaN), "NAN");
  EXPECT_EQ(NumberText(3, kInf), "INF");
  EXPECT_EQ(NumberText(-3, -kInf), "-INF");
  // The INF text is not read as a number: ParseLeadingNumber returns next 0 for it.
  EXPECT_EQ(ParseLeadingNumber(NumberText(3, kInf)).next, 0u);
}

TEST(NumberTextTest, ExtremeDecimalsAndValuesStayWellDefined) {
  // INT_MIN decimals behave like any negative count and INT_MAX like a huge positive one; only the
  // first characters of that long result are checked.
  EXPECT_EQ(NumberText(INT_MIN, 1.5L), "1.5");
  EXPECT_EQ(NumberText(INT_MAX, 0.5L).substr(0, 6), "0.5000");
  // With no decimals the largest value prints as its 4933 integer digits without a point, and
  // reads back exactly.
  const std::string largest = NumberText(0, kMax);
  EXPECT_EQ(largest.size(), 4933u);
  EXPECT_EQ(ParseLeadingNumber(largest).value, kMax);
  // Negative decimals write every digit of the exact value, however many.
  const std::string smallest = NumberText(-20000, std::numeric_limits<Real>::denorm_min());
  EXPECT_EQ(smallest.size(), 2u + 16445u);
  EXPECT_EQ(smallest.back(), '5');
}

// The result is the value of the written text: 2.675 is stored just below 2.675, so two decimals
// give 2.67, and a negative value rounding to zero gives +0.
TEST(RoundToDecimalsTest, GivesTheValueAsItIsWritten) {
  EXPECT_EQ(RoundToDecimals(3, 1.23456L), 1.235L);
  EXPECT_EQ(RoundToDecimals(-3, 12.5L), 12.5L);
  EXPECT_EQ(RoundToDecimals(0, 2.5L), 2);
  EXPECT_EQ(RoundToDecimals(2, 2.675L), 2.67L);
  EXPECT_FALSE(std::signbit(RoundToDecimals(3, -0.0001L)));
  EXPECT_EQ(RoundToDecimals(3, kMax), kMax);
  EXPECT_EQ(RoundToDecimals(3, -kInf), -kInf);
  EXPECT_TRUE(std::isnan(RoundToDecimals(3, kNaN)));
}

// Rounding the rounded value again must not move it, for positive and negative decimals.
TEST(RoundToDecimalsTest, RoundingTwiceChangesNothing) {
  for (const Real value : {0.1L, 1.0005L, -2.675L, 123456.789L, 1e-7L, 0.0005L}) {
    for (const int decimals : {-4, -3, 0, 2, 3}) {
      const Real once = RoundToDecimals(decimals, value);
      EXPECT_EQ(RoundToDecimals(decimals, once), once)
          << "value " << NumberText(-20, value) << " decimals " << decimals;
    }
  }
}

// A count of 0 gives 1 for any base, NaN and 0 included; INT_MAX with base -1 checks that an odd
// count keeps the sign; 2^20000 overflows to infinity and 0.5^INT_MAX underflows to 0.
TEST(IntPowerTest, MultipliesCountTimes) {
  struct Case {
    Real base;
    int count;
    Real result;
  };
  const Case cases[] = {
      {2, 10, 1024},    {-2, 3, -8},        {-2, 2, 4},         {0.5L, 3, 0.125L}, {7, 0, 1},
      {kNaN, 0, 1},     {0, 0, 1},          {1, INT_MAX, 1},    {-1, INT_MAX, -1}, {-1, INT_MAX - 1, 1},
      {2, 20000, kInf}, {-2, 20001, -kInf}, {0.5L, INT_MAX, 0}, {10, 3, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NumberText(-6, c.base) + " ^ " + std::to_string(c.count));
    EXPECT_EQ(IntPower(c.base, c.count), c.result);
  }
  EXPECT_TRUE(std::signbit(IntPower(-0.0L, 1)));
  EXPECT_TRUE(std::isnan(IntPower(kNaN, 2)));
}

// Equality with 37 plain multiplications, not near equality, requires the same rounding at every
// step.
TEST(IntPowerTest, RoundsEveryStepLikeRepeatedMultiplication) {
  const Real base = 1.1L;
  Real expected = 1;
  for (int i = 0; i < 37; ++i) expected *= base;
  EXPECT_EQ(IntPower(base, 37), expected);
  EXPECT_EQ(IntPower(-base, 37), -expected);
}

// Any negative count, INT_MIN included, throws SilentAbort.
TEST(IntPowerTest, NegativeCountAbandonsSilently) {
  EXPECT_THROW(IntPower(2, -1), SilentAbort);
  EXPECT_THROW(IntPower(0, INT_MIN), SilentAbort);
}

struct AngleCase {
  Real x;
  Real y;
  Real angle;
};

// The angle of the point (x, y) runs from -π to π: the origin gives 0, and (-1, -0) gives π, where
// std::atan2(-0.0, -1) gives -π. Values are compared as double within 1e-15.
TEST(PointAngleTest, FollowsTheQuadrantRules) {
  const AngleCase cases[] = {
      {0, 1, kPi / 2},      {0, -1, -kPi / 2},      {0, 0, 0},           {1, 0, 0},
      {-1, 0, kPi},         {-1, -0.0L, kPi},       {-0.0L, 2, kPi / 2}, {1, 1, kPi / 4},
      {-1, 1, 3 * kPi / 4}, {-1, -1, -3 * kPi / 4}, {1, -1, -kPi / 4},   {-2, 1e-30L, kPi},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("(" + NumberText(-3, c.x) + ", " + NumberText(-30, c.y) + ")");
    EXPECT_NEAR(static_cast<double>(PointAngle(c.x, c.y)), static_cast<double>(c.angle), 1e-15);
  }
}

TEST(TrigonometryTest, ArcSinArcCosAndTan) {
  const struct {
    Real x;
    Real arcSin;
    Real arcCos;
  } cases[] = {
      {0, 0, kPi / 2}, {1, kPi / 2, 0}, {-1, -kPi / 2, kPi}, {0.5L, kPi / 6, kPi / 3}, {-0.5L, -kPi / 6, 2 * kPi / 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("x = " + NumberText(-3, c.x));
    EXPECT_NEAR(static_cast<double>(ArcSin(c.x)), static_cast<double>(c.arcSin), 1e-15);
    EXPECT_NEAR(static_cast<double>(ArcCos(c.x)), static_cast<double>(c.arcCos), 1e-15);
  }
  EXPECT_NEAR(static_cast<double>(Tan(kPi / 4)), 1.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(Tan(-kPi / 3)), -std::sqrt(3.0), 1e-14);
}

// Just above 1, below -1, infinity and NaN each raise MathError with the InvalidFloatOperation
// text from both ArcSin and ArcCos.
TEST(TrigonometryTest, ArcSinAndArcCosOutsideMinusOneToOneAreMathErrors) {
  for (const Real x : {std::nextafter(1.0L, 2.0L), -2.0L, kInf, kNaN}) {
    SCOPED_TRACE("x = " + NumberText(-25, x));
    for (Real (*function)(Real) : {&ArcSin, &ArcCos}) {
      try {
        function(x);
        ADD_FAILURE() << "no error raised";
      } catch (const MathError& error) {
        EXPECT_EQ(std::string(error.Text()), MessageText(MsgId::InvalidFloatOperation));
      }
    }
  }
}

// Halves go to the even integer, -0.5 to 0 and -1.5 to -2; values off a half round to the nearest
// integer.
TEST(RoundingTest, RoundHalfEven) {
  const std::pair<Real, Real> cases[] = {
      {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-0.5L, 0}, {-1.5L, -2}, {2.4999L, 2}, {-2.5001L, -3}, {1e30L, 1e30L},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundHalfEven(value), rounded) << NumberText(-6, value);
}

// Rounding and truncation part at the edges: 2147483647.5 rounds half-even to 2147483648, out of
// range, but truncates to INT_MAX; -2147483648.5 rounds to the even -2147483648, INT_MIN;
// -2147483648.9 truncates to INT_MIN but rounds to -2147483649. Infinities and NaN give no value.
TEST(RoundingTest, ConversionsToInt32AreRangeChecked) {
  struct Case {
    Real value;
    std::optional<std::int32_t> rounded;
    std::optional<std::int32_t> truncated;
  };
  const Case cases[] = {
      {2.5L, 2, 2},
      {-1.9L, -2, -1},
      {2147483647.4L, INT_MAX, INT_MAX},
      {2147483647.5L, std::nullopt, INT_MAX},
      {2147483648.0L, std::nullopt, std::nullopt},
      {-2147483648.5L, INT_MIN, INT_MIN},
      {-2147483648.9L, std::nullopt, INT_MIN},
      {-2147483649.0L, std::nullopt, std::nullopt},
      {1e30L, std::nullopt, std::nullopt},
      {kInf, std::nullopt, std::nullopt},
      {-kInf, std::nullopt, std::nullopt},
      {kNaN, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NumberText(-3, c.value));
    EXPECT_EQ(RoundToInt32(c.value), c.rounded);
    EXPECT_EQ(TruncToInt32(c.value), c.truncated);
  }
}

// The 64-bit edges follow the same rules: -9223372036854775807.5 rounds half-even to
// -9223372036854775808, INT64_MIN, but truncates to INT64_MIN + 1. These cases need Real to hold
// such halves exactly.
TEST(RoundingTest, ConversionsToInt64AreRangeChecked) {
  struct Case {
    Real value;
    std::optional<std::int64_t> rounded;
    std::optional<std::int64_t> truncated;
  };
  constexpr std::int64_t kMax = INT64_MAX;
  constexpr std::int64_t kMin = INT64_MIN;
  const Case cases[] = {
      {2.5L, 2, 2},
      {-3.5L, -4, -3},
      {-1.9L, -2, -1},
      {9223372036854775807.0L, kMax, kMax},
      {9223372036854775807.5L, std::nullopt, kMax},
      {9223372036854775808.0L, std::nullopt, std::nullopt},
      {-9223372036854775808.0L, kMin, kMin},
      {-9223372036854775807.5L, kMin, kMin + 1},
      {-9223372036854775809.0L, std::nullopt, std::nullopt},
      {1e30L, std::nullopt, std::nullopt},
      {kInf, std::nullopt, std::nullopt},
      {-kInf, std::nullopt, std::nullopt},
      {kNaN, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NumberText(-3, c.value));
    EXPECT_EQ(RoundToInt64(c.value), c.rounded);
    EXPECT_EQ(TruncToInt64(c.value), c.truncated);
  }
}

// Both bounds of InByteRange are inclusive; IsPrintable covers 32 through 126, so 31, 127 and the
// high byte 0x82 are not printable.
TEST(CharacterTest, RangesDigitsAndPrintablesIncludeTheirBounds) {
  EXPECT_TRUE(InByteRange(0x81, 0x81, 0x9F));
  EXPECT_TRUE(InByteRange(0x9F, 0x81, 0x9F));
  EXPECT_FALSE(InByteRange(0xA0, 0x81, 0x9F));
  EXPECT_FALSE(InByteRange(0x80, 0x81, 0x9F));
  EXPECT_TRUE(IsDigit('0') && IsDigit('9'));
  EXPECT_FALSE(IsDigit('/') || IsDigit(':'));
  EXPECT_TRUE(IsPrintable(' ') && IsPrintable('~'));
  EXPECT_FALSE(IsPrintable(31) || IsPrintable(127) || IsPrintable(0x82));
}

// The fast paths of reading and writing numbers must give exactly what the
// general conversions give, for any value: compared with std::from_chars and
// std::to_chars over many random values of every magnitude NC programs use
// and beyond, including halfway cases.
TEST(NumberConversionTest, FastPathsAgreeWithTheGeneralConversions) {
  // A fixed seed makes every run test the same 200,000 values.
  std::mt19937_64 random(20261216);
  std::uniform_int_distribution<int> exponentOf(-70, 70);
  std::uniform_int_distribution<int> decimalsOf(0, 18);
  for (int i = 0; i < 200000; ++i) {
    // A random 64-bit integer divided by 2^64 gives a fraction in [0, 1), scaled by 2^-70 to 2^70
    // and given a random sign.
    const Real value = std::ldexp(static_cast<Real>(random()) / 18446744073709551616.0L, exponentOf(random)) *
                       ((random() & 1) != 0 ? -1 : 1);
    const int decimals = decimalsOf(random);
    char expected[512];
    const auto written = std::to_chars(expected, expected + sizeof expected, value, std::chars_format::fixed, decimals);
    std::string reference(expected, written.ptr);
    // std::to_chars keeps the minus on a negative value that prints as all zeros, such as "-0.00",
    // but NumberText writes it without the sign, so the reference drops it.
    if (reference.front() == '-' && reference.find_first_not_of("0.", 1) == std::string::npos) reference.erase(0, 1);
    ASSERT_EQ(NumberText(decimals, value), reference) << "decimals " << decimals;

    Real parsed = 0;
    // The reference is parsed without its sign and negated afterwards, and ParseLeadingNumber must
    // give the identical value.
    const std::string_view text = reference.front() == '-' ? std::string_view(reference).substr(1) : reference;
    std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::fixed);
    if (reference.front() == '-') parsed = -parsed;
    ASSERT_EQ(ParseLeadingNumber(reference).value, parsed) << reference;
  }
  // Zero of either sign (the fast path writes it from its bits too).
  for (const int decimals : {0, 1, 3, 18}) {
    for (const Real zero : {0.0L, -0.0L}) {
      char expected[64];
      const auto written = std::to_chars(expected, expected + sizeof expected, 0.0L, std::chars_format::fixed, decimals);
      EXPECT_EQ(NumberText(decimals, zero), std::string(expected, written.ptr));
      EXPECT_EQ(RoundToDecimals(decimals, zero), 0);
      EXPECT_FALSE(std::signbit(RoundToDecimals(decimals, zero)));
    }
  }
  // Exact halves of the last digit round to even.
  EXPECT_EQ(NumberText(1, 0.25L), "0.2");
  EXPECT_EQ(NumberText(1, 0.75L), "0.8");
  EXPECT_EQ(NumberText(0, 2.5L), "2");
  // With -3 decimals, 1000 keeps all its integer digits and the point.
  EXPECT_EQ(NumberText(-3, 1000), "1000.");
  // Nineteen significant digits and more than nineteen.
  EXPECT_EQ(ParseLeadingNumber("9999999999999999999").value, 9999999999999999999.0L);
  EXPECT_EQ(ParseLeadingNumber("0.1").value, 1 / 10.0L);
}

}  // namespace
}  // namespace osmet
