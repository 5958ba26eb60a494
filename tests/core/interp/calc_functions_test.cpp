// The sixteen functions, the ATAN formats, ROUND by the kind of word and ADP.

#include <string>
#include <vector>

#include "calc_fixture.h"

namespace osmet::test {
namespace {

struct ExpressionCase {
  std::string expression;
  std::string outcome;  // result text or message identifier
};

using CalcFunctionTest = CalcFixture;

TEST_F(CalcFunctionTest, EveryFunction) {
  const std::vector<ExpressionCase> cases = {
      {"SIN[30]", "0.5"},
      {"SIN[-90]", "-1."},
      {"SIN[180]", "0."},
      {"COS[60]", "0.5"},
      {"COS[180]", "-1."},
      {"TAN[45]", "1."},
      {"TAN[-45]", "-1."},
      {"TAN[90]", "TanArgumentError"},
      {"TAN[270]", "TanArgumentError"},
      {"ASIN[1]", "90."},
      {"ASIN[-0.5]", "-30."},
      {"ASIN[1.1]", "AsinArgumentRange"},
      {"ACOS[-1]", "180."},
      {"ACOS[0.5]", "60."},
      {"ACOS[-2]", "AcosArgumentRange"},
      {"ABS[-2.5]", "2.5"},
      {"ABS[3]", "3."},
      {"SQRT[16]", "4."},
      {"SQRT[2]", "1.4142136"},
      {"SQRT[-1]", "SqrtArgumentError"},
      {"EXP[0]", "1."},
      {"EXP[1]", "2.7182818"},
      {"EXP[100000]", "ExpressionInvalid"},  // overflow is no number
      {"LN[1]", "0."},
      {"LN[EXP[2]]", "2."},
      {"LN[0]", "ExpressionInvalid"},
      {"LN[-1]", "ExpressionInvalid"},
      {"FIX[-1.5]", "-1."},
      {"FIX[2.7]", "2."},
      {"FUP[-1.2]", "-2."},
      {"FUP[1.2]", "2."},
      {"FUP[3]", "3."},
      {"ROUND[1.5]", "2."},
      {"ROUND[2.5]", "2."},  // halves to even
      {"ROUND[-1.6]", "-2."},
      {"BCD[25]", "37."},
      {"BCD[0]", "0."},
      {"BCD[16777215]", "376926741."},
      {"BIN[37]", "25."},
      {"BIN[255]", "165."},  // hex digits above 9 keep their weight
      {"BIN[-1]", "ExpressionInvalid"},
      {"BCD[-25]", "ExpressionInvalid"},
      {"BCD[3000000000]", "ExpressionInvalid"},
      {"ADP[2]", "2."},
      {"sin[30]", "0.5"},
      {"2*SIN[30]+1", "2."},
      {"SQRT[SQRT[16]]", "2."},
  };
  for (const ExpressionCase& c : cases) EXPECT_EQ(Outcome(c.expression), c.outcome) << c.expression;
}

TEST_F(CalcFunctionTest, FunctionArgumentsAreRoundedToSinglePrecision) {
  EXPECT_EQ(Outcome("ABS[100000.1]"), "100000.1015625");
  EXPECT_EQ(Outcome("FIX[16777217]"), "16777216.");
}

struct AtanCase {
  int format;
  bool fullCircle;
  std::string expression;
  std::string outcome;
};

TEST_F(CalcFunctionTest, AtanFormats) {
  const std::vector<AtanCase> cases = {
      {0, false, "ATAN[1]/[1]", "45."},
      {0, false, "ATAN[-1]/[-1]", "-135."},
      {0, true, "ATAN[1]/[1]", "45."},
      {0, true, "ATAN[-1]/[-1]", "225."},
      {0, true, "ATAN[-1]/[1]", "315."},
      {0, false, "ATAN[1]/[0]", "90."},
      {0, false, "ATAN[0]/[-1]", "180."},
      {0, false, "ATAN[0]/[0]", "AtanArgumentInvalid"},
      {0, false, "2*ATAN[1]/[1]", "90."},
      {0, false, "ATAN[1]/[1]*2", "90."},
      {0, false, "ATAN[1]/-1", "135."},
      {0, false, "ATAN[1]", "AtanSlashMissing"},
      {0, false, "ATAN[1,1]", "ExpressionCheckFormat"},
      {1, false, "ATAN[1]", "45."},
      {1, false, "ATAN[1/1]", "45."},
      {1, false, "ATAN[-1/-1]", "-135."},
      {1, true, "ATAN[-1/-1]", "225."},
      {1, true, "ATAN[-1]", "-45."},     // the one-argument form keeps -90..90
      {1, false, "ATAN[1+1/2]", "45."},  // split at the first "/": ATAN[2]/[2]
      {1, false, "ATAN[[1/2]/1]", "26.5650512"},
      {1, false, "ATAN[0/0]", "AtanArgumentInvalid"},
      {1, false, "ATAN[1,1]", "ExpressionCheckFormat"},
      {2, false, "ATAN[1/1]", "45."},
      {2, false, "ATAN[1]", "AtanSlashMissing"},
      {3, false, "ATAN[1,1]", "45."},
      {3, false, "ATAN[1/1]", "45."},
      {3, false, "ATAN[-1,-1]", "-135."},
      {3, false, "ATAN[1]", "45."},
      {4, false, "ATAN[1]", "45."},
      {4, false, "ATAN[1/2]", "26.5650512"},  // an ordinary division
      {4, true, "ATAN[-1]", "-45."},
      {7, false, "ATAN[1]/[1]", "45."},  // formats above 4 count as 0
  };
  for (const AtanCase& c : cases) {
    options.SetATAN_Op(c.format);
    options.SetAtanRet(c.fullCircle);
    EXPECT_EQ(Outcome(c.expression), c.outcome) << "format " << c.format << " " << c.expression;
  }
}

// ROUND rounds to the decimals of NC output inside a word that takes length
// values, to an integer elsewhere.
TEST_F(CalcFunctionTest, RoundFollowsTheKindOfWord) {
  fields.Decimals = 3;
  fields.AxisLikeWord = true;
  EXPECT_EQ(Outcome("ROUND[1.23456]"), "1.235");
  fields.AxisLikeWord = false;
  EXPECT_EQ(Outcome("ROUND[1.23456]"), "1.");
  EXPECT_EQ(Outcome("ROUND[1.5]"), "2.");
}

// ADP gives back the written value of an argument written without a decimal
// point (X10 holds 0.010): it multiplies the stored value, not a rounded one.
TEST_F(CalcFunctionTest, AdpMultipliesTheStoredArgument) {
  SetLocal(24, Real{10} / 1000, false);
  const EvalResult adp = calc.Evaluate("ADP[#24]", 0);
  EXPECT_EQ(adp.text, "10.");
  EXPECT_EQ(adp.value, 10);
  EXPECT_EQ(Outcome("ADP[[#24]]"), "10.");

  SetLocal(24, 0.01L, true);
  EXPECT_EQ(Outcome("ADP[#24]"), "0.01");

  SetLocal(27, 0.01L, false);  // not an argument address
  EXPECT_EQ(Outcome("ADP[#27]"), "0.01");

  SetLocal(24, 0.01L, false);
  EXPECT_EQ(Outcome("ADP[#24+0]"), "0.01");  // a computed value is no argument
}

TEST_F(CalcFunctionTest, ExactMessageTexts) {
  const struct {
    MsgId id;
    const char* utf8;
  } texts[] = {
      {MsgId::DivisionByZero, "ゼロ割エラー！"},
      {MsgId::AtanArgumentInvalid, "ＡＴＡＮの引数が不正です！"},
      {MsgId::AsinArgumentRange, "ＡＳＩＮの引数は、－１～１の範囲です！"},
      {MsgId::AcosArgumentRange, "ＡＣＯＳの引数は、－１～１の範囲です！"},
      {MsgId::TanArgumentError, "ＴＡＮ引数エラー！"},
      {MsgId::SqrtArgumentError, "ＳＱＲＴ引数エラー！"},
  };
  for (const auto& text : texts) EXPECT_EQ(MessageText(text.id), Sjis(text.utf8)) << MessageName(text.id);
}

}  // namespace
}  // namespace osmet::test
