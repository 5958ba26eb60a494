// ReadWord: the value of an address word under the digit, decimal-point and
// thousandths rules, and its faults.

#include "interp/word_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/cp932.h"

namespace osmet {
namespace {

struct WordCase {
  std::string token;
  Real value;
  bool hasPoint;
  std::optional<MsgId> fault;
  WordReadMode mode{};
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.token; }

class ReadWordReads : public testing::TestWithParam<WordCase> {};

TEST_P(ReadWordReads, TheValueAndTheFault) {
  const WordCase& c = GetParam();
  const WordValue word = ReadWord(c.token, c.mode);
  EXPECT_EQ(word.value, c.value);
  EXPECT_EQ(word.hasPoint, c.hasPoint);
  ASSERT_EQ(word.fault.has_value(), c.fault.has_value());
  if (c.fault) {
    EXPECT_EQ(word.fault->message.id, *c.fault);
    EXPECT_FALSE(word.fault->abandonsBlock);  // the rest of the block is still processed
  }
}

constexpr WordReadMode kCallArguments{true, false, false};
constexpr WordReadMode kFromExpression{false, true, false};
constexpr WordReadMode kNoKetaCheck{false, false, true};

INSTANTIATE_TEST_SUITE_P(
    Thousandths, ReadWordReads,
    testing::Values(WordCase{"X10", 0.010L, false, {}}, WordCase{"X10.", 10, true, {}},
                    WordCase{"F100", 100, false, {}}, WordCase{"I1", 0.001L, false, {}},
                    WordCase{"J1", 0.001L, false, {}}, WordCase{"K1", 0.001L, false, {}},
                    WordCase{"Q1", 0.001L, false, {}}, WordCase{"R1", 0.001L, false, {}},
                    WordCase{"U1", 0.001L, false, {}}, WordCase{"V1", 0.001L, false, {}},
                    WordCase{"W1", 0.001L, false, {}}, WordCase{"Y1", 0.001L, false, {}},
                    WordCase{"Z-1", -0.001L, false, {}},
                    // The other letters keep the value as written.
                    WordCase{"A1", 1, false, {}}, WordCase{"B1", 1, false, {}}, WordCase{"C1", 1, false, {}},
                    WordCase{"D1", 1, false, {}}, WordCase{"E1", 1, false, {}}, WordCase{"G01", 1, false, {}},
                    WordCase{"H1", 1, false, {}}, WordCase{"L1", 1, false, {}}, WordCase{"M3", 3, false, {}},
                    WordCase{"N10", 10, false, {}}, WordCase{"O1", 1, false, {}}, WordCase{"P1000", 1000, false, {}},
                    WordCase{"S3000", 3000, false, {}}, WordCase{"T1", 1, false, {}},
                    // A point anywhere, a trailing point, a leading point.
                    WordCase{"X.5", 0.5L, true, {}}, WordCase{"X-.5", -0.5L, true, {}}, WordCase{"X5.", 5, true, {}},
                    WordCase{"X+5", 0.005L, false, {}},
                    // The value of an expression always holds a point.
                    WordCase{"X-5.", -5, true, {}, kFromExpression}, WordCase{"#1.", 1, true, {}, kFromExpression},
                    WordCase{"=2.5", 2.5L, true, {}, kFromExpression}));

INSTANTIATE_TEST_SUITE_P(DigitLimit, ReadWordReads,
                         testing::Values(
                             // After the letter: 9 characters when the number begins with a digit, else 10.
                             WordCase{"X12345678.9", 12345678.9L, true, MsgId::TooManyDigits},
                             WordCase{"X-1234567.8", -1234567.8L, true, {}},
                             WordCase{"X1234567.8", 1234567.8L, true, {}},
                             WordCase{"X123456789", 123456.789L, false, {}},
                             WordCase{"X1234567890", 1234567.89L, false, MsgId::TooManyDigits},
                             WordCase{"X-123456.7", -123456.7L, true, {}},
                             WordCase{"X-123456789", -123456.789L, false, {}},
                             WordCase{"X-1234567890", -1234567.89L, false, MsgId::TooManyDigits},
                             WordCase{"X.123456789", 0.123456789L, true, {}},
                             WordCase{"X.1234567890", 0.123456789L, true, MsgId::TooManyDigits},
                             // Call arguments and values of expressions have no limit.
                             WordCase{"A1234567890", 1234567890, false, {}, kCallArguments},
                             WordCase{"X123456789012.5", 123456789012.5L, true, {}, kFromExpression},
                             // NoKetaCheck lifts the limit for T words only.
                             WordCase{"T1234567890", 1234567890, false, MsgId::TooManyDigits},
                             WordCase{"T1234567890", 1234567890, false, {}, kNoKetaCheck},
                             WordCase{"X1234567890", 1234567.89L, false, MsgId::TooManyDigits, kNoKetaCheck}));

INSTANTIATE_TEST_SUITE_P(
    Faults, ReadWordReads,
    testing::Values(
        WordCase{"X", 0, false, MsgId::AddressWithoutNumber}, WordCase{"X#", 0, false, MsgId::AddressWithoutNumber},
        // Characters after the number: the number read stays, unscaled.
        WordCase{"X1.2.3", 1.2L, false, MsgId::InvalidNumericData},
        WordCase{"X12)", 12, false, MsgId::InvalidNumericData}, WordCase{"X1-2", 1, false, MsgId::InvalidNumericData},
        // A sign alone is no number.
        WordCase{"X-", 0, false, MsgId::InvalidNumericData}, WordCase{"X+", 0, false, MsgId::InvalidNumericData},
        WordCase{"X+-1", 0, false, MsgId::InvalidNumericData},
        // The first fault of a word is its fault.
        WordCase{"X12345678.9.1", 12345678.9L, false, MsgId::TooManyDigits},
        // P and L are counts and numbers: no point, unless the value is an argument or computed.
        WordCase{"P1.5", 1.5L, true, MsgId::DecimalPointNotAllowed},
        WordCase{"L2.", 2, true, MsgId::DecimalPointNotAllowed}, WordCase{"P1.5", 1.5L, true, {}, kCallArguments},
        WordCase{"L2.", 2, true, {}, kFromExpression}));

TEST(ReadWord, TheDecimalPointMessageNamesTheLetter) {
  const WordValue p = ReadWord("P1.5", {});
  ASSERT_TRUE(p.fault);
  EXPECT_EQ(p.fault->message.textSjis, cp932::FromUtf8("ｱﾄﾞﾚｽ P は小数点不可！"));
  const WordValue l = ReadWord("L1.", {});
  ASSERT_TRUE(l.fault);
  EXPECT_EQ(l.fault->message.textSjis, cp932::FromUtf8("ｱﾄﾞﾚｽ L は小数点不可！"));
}

TEST(ReadWord, TheTwoAddressOnlyTextsDiffer) {
  // A lone address token (half-width) and a word without a number
  // (full-width) have texts that look alike.
  EXPECT_EQ(MessageText(MsgId::AddressWithoutNumber), cp932::FromUtf8("アドレスしかありません！"));
  EXPECT_EQ(MessageText(MsgId::AddressOnlyToken), cp932::FromUtf8("ｱﾄﾞﾚｽしかありません！"));
  EXPECT_EQ(MessageText(MsgId::TooManyDigits), cp932::FromUtf8("桁数オ－バー！"));
  EXPECT_EQ(MessageText(MsgId::InvalidNumericData), cp932::FromUtf8("不正な数値ﾃﾞｰﾀです！"));
}

}  // namespace
}  // namespace osmet
