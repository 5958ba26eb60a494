// Tokenize: how a block splits into tokens, and the character check.

#include "interp/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp932.h"

namespace osmet {
namespace {

using Tokens = std::vector<std::string>;

struct SplitCase {
  std::string block;
  Tokens tokens;
  std::int32_t atanFormat = 0;
};

class TokenizeSplits : public testing::TestWithParam<SplitCase> {};

TEST_P(TokenizeSplits, IntoTheExpectedTokens) {
  const SplitCase& c = GetParam();
  LexerSettings settings;
  settings.atanFormat = c.atanFormat;
  const TokenizeResult result = Tokenize(c.block, settings, LexReporting::Report);
  EXPECT_EQ(result.Tokens, c.tokens) << c.block;
  EXPECT_FALSE(result.outcome.Failed());
  EXPECT_FALSE(result.outcome.Abandoned());
}

INSTANTIATE_TEST_SUITE_P(Words, TokenizeSplits,
                         testing::Values(SplitCase{"G01 X123.456 Y-78.9 F1500", {"G01", "X123.456", "Y-78.9", "F1500"}},
                                         SplitCase{"N10G01X1.Y2.", {"N10", "G01", "X1.", "Y2."}}, SplitCase{"", {""}},
                                         SplitCase{"    ", {""}},
                                         // A sign or "#" belongs to a lone letter, or to a letter with its sign.
                                         SplitCase{"X-1", {"X-1"}}, SplitCase{"X+#1", {"X+#1"}},
                                         SplitCase{"X-#1", {"X-#1"}}, SplitCase{"X1-2", {"X1", "-2"}},
                                         SplitCase{"X-[#1+1]", {"X-[#1+1]"}}, SplitCase{"X+-1", {"X+-1"}},
                                         SplitCase{"X-", {"X-"}},
                                         // "*" and "/" outside an expression start a token; "/" first is the skip mark.
                                         SplitCase{"/G01X1", {"/", "G01", "X1"}}, SplitCase{"/1 G01", {"/1", "G01"}},
                                         SplitCase{"X1*2", {"X1", "*2"}}, SplitCase{"X[1*2/3]", {"X[1*2/3]"}},
                                         // A closing bracket without its partner starts a token.
                                         SplitCase{"X1]Y2", {"X1", "]", "Y2"}}, SplitCase{"X1)", {"X1)"}},
                                         // Lowercase letters are ordinary characters: each starts a token.
                                         SplitCase{"g01", {"g01"}}, SplitCase{"goto10", {"g", "o", "t", "o10"}},
                                         SplitCase{"x-1", {"x-1"}}));

INSTANTIATE_TEST_SUITE_P(
    MacroStatements, TokenizeSplits,
    testing::Values(
        SplitCase{"IF[#1EQ1]GOTO10", {"IF[#1EQ1]", "GOTO10"}},
        SplitCase{"IF[#1GT0]THEN#2=5", {"IF[#1GT0]", "THEN", "#2", "=5"}}, SplitCase{"#1=#2+#3*2", {"#1", "=#2+#3*2"}},
        SplitCase{"IF [#1 GT 0] GOTO 100", {"IF[#1GT0]", "GOTO100"}}, SplitCase{"GOTO #10", {"GOTO#10"}},
        SplitCase{"GOTO#[#1+1]", {"GOTO#[#1+1]"}},
        // Every spelling of a statement keyword gives its full name.
        SplitCase{"GO100", {"GOTO100"}}, SplitCase{"GOT100", {"GOTO100"}},
        SplitCase{"WH[#1LT3]DO1", {"WHILE[#1LT3]", "DO1"}}, SplitCase{"WHI[#1LT3]DO1", {"WHILE[#1LT3]", "DO1"}},
        SplitCase{"WHIL[#1LT3]DO1", {"WHILE[#1LT3]", "DO1"}}, SplitCase{"WHILE[#1LT3]DO1", {"WHILE[#1LT3]", "DO1"}},
        SplitCase{"EN1", {"END1"}}, SplitCase{"END 1", {"END1"}},
        SplitCase{"IF[1]TH#1=1", {"IF[1]", "THEN", "#1", "=1"}},
        SplitCase{"IF[1]THE#1=1", {"IF[1]", "THEN", "#1", "=1"}},
        // After "=" the line is one expression up to the next letter that is no keyword.
        SplitCase{"#1=1-2*3/4", {"#1", "=1-2*3/4"}}, SplitCase{"#1=2 XOR 3", {"#1", "=2XOR3"}},
        SplitCase{"#1=#2 G01", {"#1", "=#2", "G01"}}, SplitCase{"#1=2=3", {"#1", "=2", "=3"}},
        SplitCase{"#1=1 END1", {"#1", "=1", "END1"}}, SplitCase{"#1=1 YAND2", {"#1", "=1", "YAND2"}},
        // SETVN: the bracket after it is raw text.
        SplitCase{"SETVN500[ABC,DEF]", {"SETVN500[ABC,DEF]"}}, SplitCase{"SETVN500[A(B]", {"SETVN500[A(B]"}}));

INSTANTIATE_TEST_SUITE_P(
    ContextKeywords, TokenizeSplits,
    testing::Values(
        // Functions and operators are recognised only inside brackets or after "=".
        SplitCase{"X[SIN[30]]", {"X[SIN[30]]"}}, SplitCase{"X SIN[30]", {"X", "S", "I", "N[30]"}},
        SplitCase{"#1=SQR[4]", {"#1", "=SQRT[4]"}}, SplitCase{"#1=SQRT[4]", {"#1", "=SQRT[4]"}},
        SplitCase{"X[1AND3]", {"X[1AND3]"}}, SplitCase{"X[1 MOD 3]", {"X[1MOD3]"}},
        SplitCase{"#1=[1GE2]", {"#1", "=[1GE2]"}}, SplitCase{"#1=[1EQ1]", {"#1", "=[1EQ1]"}},
        SplitCase{"#1=EXP[1]", {"#1", "=EXP[1]"}}, SplitCase{"#1=TAN[1]", {"#1", "=TAN[1]"}},
        SplitCase{"#1=ASIN[1]+ACOS[1]+ABS[1]+ADP[#1]", {"#1", "=ASIN[1]+ACOS[1]+ABS[1]+ADP[#1]"}},
        SplitCase{"#1=BIN[1]+BCD[1]+COS[1]+FIX[1]+FUP[1]", {"#1", "=BIN[1]+BCD[1]+COS[1]+FIX[1]+FUP[1]"}},
        SplitCase{"#1=LN[1]+ROUND[1]+[1LE2]+[1LT2]+[1NE2]+[1OR2]+[1GT2]",
                  {"#1", "=LN[1]+ROUND[1]+[1LE2]+[1LT2]+[1NE2]+[1OR2]+[1GT2]"}},
        // Keyword names are case-sensitive.
        SplitCase{"#1=sin[1]", {"#1", "=", "s", "i", "n[1]"}},
        // A "," stays in the ATAN expression only with ATAN_Op 3.
        SplitCase{"#1=ATAN[1,2]", {"#1", "=ATAN[1,2]"}, 3}, SplitCase{"#1=ATAN[1,2]", {"#1", "=ATAN[1", ",2]"}, 0},
        SplitCase{"#1=[1,2]", {"#1", "=[1", ",2]"}, 3}));

INSTANTIATE_TEST_SUITE_P(
    Comments, TokenizeSplits,
    testing::Values(SplitCase{"G01(A B)X1", {"G01", "(A B)", "X1"}}, SplitCase{"(ABC", {"(ABC"}},
                    SplitCase{"G0(IF[1]GOTO5)", {"G0", "(IF[1]GOTO5)"}},
                    SplitCase{cp932::FromUtf8("G01(ｺﾒﾝﾄ 外周)"), {"G01", cp932::FromUtf8("(ｺﾒﾝﾄ 外周)")}},
                    // Double-byte characters are kept whole in the raw part of SETVN too.
                    SplitCase{cp932::FromUtf8("SETVN500[長さ]"), {cp932::FromUtf8("SETVN500[長さ]")}}));

struct InvalidCase {
  std::string block;
  Tokens tokensBefore;
};

class TokenizeRefuses : public testing::TestWithParam<InvalidCase> {};

TEST_P(TokenizeRefuses, ACharacterOutsidePrintableAsciiOutsideAComment) {
  const InvalidCase& c = GetParam();
  const TokenizeResult reported = Tokenize(c.block, LexerSettings{}, LexReporting::Report);
  EXPECT_EQ(reported.Tokens, c.tokensBefore);
  EXPECT_TRUE(reported.outcome.Abandoned());
  EXPECT_TRUE(reported.outcome.Failed());
  ASSERT_EQ(reported.outcome.Messages().size(), 1u);
  EXPECT_EQ(reported.outcome.Messages()[0].id, MsgId::InvalidCharacter);
  EXPECT_EQ(reported.outcome.Messages()[0].textSjis, cp932::FromUtf8("不正な文字があります！"));

  // The searches and the look-ahead stop at the same place without a word.
  const TokenizeResult silent = Tokenize(c.block, LexerSettings{}, LexReporting::Silent);
  EXPECT_EQ(silent.Tokens, c.tokensBefore);
  EXPECT_TRUE(silent.outcome.Abandoned());
  EXPECT_FALSE(silent.outcome.Failed());
  EXPECT_TRUE(silent.outcome.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Bytes, TokenizeRefuses,
                         testing::Values(InvalidCase{cp932::FromUtf8("G01 ｺﾒﾝﾄ"), {"G01"}},
                                         InvalidCase{cp932::FromUtf8("G01 外周 X1"), {"G01"}},
                                         InvalidCase{"G01\tX1", {"G01"}}, InvalidCase{"X1\x7F", {"X1"}},
                                         InvalidCase{std::string("X1\0Y", 4), {"X1"}}, InvalidCase{"\r", {""}},
                                         // After the comment closes the check applies again.
                                         InvalidCase{cp932::FromUtf8("(外周)外周"), {cp932::FromUtf8("(外周)")}}));

TEST(Tokenize, GivesTheSameTokensForTheSameBlockWhateverCameBefore) {
  // No state survives a call: a block that leaves a comment, brackets and
  // "=" open does not change how the next block is read.
  const LexerSettings settings;
  static_cast<void>(Tokenize("#1=[ATAN[1(OPEN", settings, LexReporting::Report));
  EXPECT_EQ(Tokenize("X-1Y[1]", settings, LexReporting::Report).Tokens, (Tokens{"X-1", "Y[1]"}));
}

}  // namespace
}  // namespace osmet
