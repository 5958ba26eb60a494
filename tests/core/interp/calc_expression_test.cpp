// The calculator's expressions: operators, binding, single-precision
// operands, the result text and the errors of malformed expressions.

#include <string>
#include <vector>

#include "calc_fixture.h"

namespace osmet::test {
namespace {

struct ExpressionCase {
  std::string expression;
  std::string outcome;  // result text or message identifier
};

class CalcExpressionTest : public CalcFixture {
 protected:
  void ExpectOutcomes(const std::vector<ExpressionCase>& cases) {
    for (const ExpressionCase& c : cases) EXPECT_EQ(Outcome(c.expression), c.outcome) << c.expression;
  }
};

TEST_F(CalcExpressionTest, ArithmeticAndResultText) {
  ExpectOutcomes({
      {"[1+2*3]", "7."},
      {"[[1+2]*3]", "9."},
      {"[10/4]", "2.5"},
      {"[1-2-3]", "-4."},
      {"[8/4/2]", "1."},
      {"1+2", "3."},
      {"[0.1]", "0.1"},
      {"[1/3]", "0.3333333"},
      {"[2/3]", "0.6666667"},
      {"[1.]", "1."},
      {"[.5]", "0.5"},
      {"[0-0]", "0."},
      {"[-0]", "0."},
      {"[ 1 + 2 ]", "3."},
  });
}

// Both operands are rounded to single precision before the operation; the
// result is kept in extended precision.
TEST_F(CalcExpressionTest, OperandsAreRoundedToSinglePrecision) {
  ExpectOutcomes({
      {"[100000.1+0.1]", "100000.2015625"},
      {"[100000.1]", "100000.1"},  // a lone constant is not an operand
      {"[16777217+0]", "16777216."},
      {"[0.1+0]", "0.1"},
  });
}

TEST_F(CalcExpressionTest, SignsAndUnaryMinus) {
  ExpectOutcomes({
      {"-2*3", "-6."},
      {"-[2+3]", "-5."},
      {"[2*-3]", "-6."},
      {"[--2]", "2."},
      {"+5", "5."},
      {"[-5]", "-5."},
      {"[+5]", "5."},
      {"[3--2]", "5."},
      {"[-1 EQ -1]", "1."},
  });
}

TEST_F(CalcExpressionTest, KeywordOperators) {
  ExpectOutcomes({
      {"[10 MOD 3]", "1."},
      {"[-7 MOD 3]", "-1."},
      {"[7 MOD -3]", "1."},
      {"[7.5 MOD 2]", "0."},  // 7.5 rounds to 8 (halves to even)
      {"[3 AND 5]", "1."},
      {"[3 OR 5]", "7."},
      {"[3 XOR 5]", "6."},
      {"[2 GT 1]", "1."},
      {"[1 GT 2]", "0."},
      {"[1 LT 2]", "1."},
      {"[2 GE 2]", "1."},
      {"[3 LE 2]", "0."},
      {"[2 EQ 2]", "1."},
      {"[2 NE 2]", "0."},
      {"[1EQ1]", "1."},
      {"[1 eq 1]", "1."},
  });
}

// Keyword operators bind more loosely than + and - inside their bracket and
// are applied from the left; a bracket is one operand for everything outside.
TEST_F(CalcExpressionTest, KeywordOperatorsBindLooselyInsideTheirBracket) {
  ExpectOutcomes({
      {"[1 EQ 1 AND 2 EQ 2]", "0."},
      {"[[1 EQ 1] AND [2 EQ 2]]", "1."},
      {"[5 MOD 3+1]", "1."},
      {"[2*3 EQ 6]", "1."},
      {"[1+1 GT 1]", "1."},
      {"[2 MOD 3*4]", "2."},
      {"[[7 MOD 4]*2]", "6."},
  });
  EXPECT_EQ(Outcome("SIN[400 MOD 360]"), Outcome("SIN[40]"));
  EXPECT_EQ(Outcome("SIN[40]"), "0.6427876");
  EXPECT_EQ(Outcome("#[1 EQ 1]"), Outcome("#1"));
}

TEST_F(CalcExpressionTest, ArithmeticFaults) {
  ExpectOutcomes({
      {"[1/0]", "DivisionByZero"},
      {"[1/[2-2]]", "DivisionByZero"},
      {"[1/0.00000000000000000000000000000000000000000000001]", "DivisionByZero"},  // 0 in single precision
      {"[10 MOD 0]", "DivisionByZero"},
      {"[10 MOD 0.4]", "DivisionByZero"},  // the divisor is tested after rounding
      {"[2147483648 MOD 3]", "ExpressionInvalid"},
      {"[3 MOD 2147483648]", "ExpressionInvalid"},
      {"[2147483648 AND 1]", "ExpressionInvalid"},
      {"[1 OR -3000000000]", "ExpressionInvalid"},
      {"[-2147483648 MOD -1]", "0."},
      {"[1000000000000000000000000000000000000000+1]", "ExpressionInvalid"},  // beyond single precision
  });
}

TEST_F(CalcExpressionTest, MalformedExpressions) {
  ExpectOutcomes({
      {"[1+2", "BracketsUnmatched"},       {"1+2]", "BracketsUnmatched"},       {"][", "BracketsUnmatched"},
      {"SIN[30", "BracketsUnmatched"},     {"1$", "ExpressionCheckFormat"},     {"[1+X]", "ExpressionCheckFormat"},
      {"FOO[1]", "ExpressionCheckFormat"}, {"SIN 30", "ExpressionCheckFormat"}, {"[1,2]", "ExpressionCheckFormat"},
      {"1\t", "ExpressionCheckFormat"},    {"", "ExpressionInvalid"},           {"[]", "ExpressionInvalid"},
      {"1 2", "ExpressionInvalid"},        {"1+", "ExpressionInvalid"},         {"*2", "ExpressionInvalid"},
      {"[1 EQ]", "ExpressionInvalid"},     {"1.2.3", "ExpressionInvalid"},      {"#", "ExpressionInvalid"},
      {"##1", "ExpressionInvalid"},        {"#-1", "ExpressionInvalid"},
  });
}

// Bytes outside printable ASCII (Shift-JIS text, control characters) are not
// part of any expression.
TEST_F(CalcExpressionTest, BytesOutsidePrintableAsciiAreRefused) {
  for (const std::string& text : {Sjis("[1+２]"), Sjis("ｱ"), std::string("[1+\x7f]"), std::string("1\0", 2)}) {
    EXPECT_EQ(Outcome(text), "ExpressionCheckFormat");
  }
}

std::string Repeat(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// At most 101 constants (numbers and signs), brackets nested at most 101
// deep; any deeper input is refused without exhausting the stack.
TEST_F(CalcExpressionTest, SizeLimits) {
  EXPECT_EQ(Outcome("1" + Repeat("+1", 100)), "101.");
  EXPECT_EQ(Outcome("1" + Repeat("+1", 101)), "ExpressionInvalid");
  EXPECT_EQ(Outcome("1" + Repeat("-1", 50)), "-49.");  // 51 numbers, 50 signs
  EXPECT_EQ(Outcome("1" + Repeat("-1", 51)), "ExpressionInvalid");
  EXPECT_EQ(Outcome(Repeat("-", 100) + "1"), "1.");
  EXPECT_EQ(Outcome(Repeat("-", 101) + "1"), "ExpressionInvalid");

  EXPECT_EQ(Outcome(Repeat("[", 101) + "1" + Repeat("]", 101)), "1.");
  EXPECT_EQ(Outcome(Repeat("[", 102) + "1" + Repeat("]", 102)), "ExpressionInvalid");
  EXPECT_EQ(Outcome(Repeat("SIN[", 20000) + "1" + Repeat("]", 20000)), "ExpressionInvalid");
  EXPECT_EQ(Outcome(Repeat("#[", 20000) + "1" + Repeat("]", 20000)), "ExpressionInvalid");
  EXPECT_EQ(Outcome(Repeat("ATAN[1]/", 20000) + "[1]"), "ExpressionInvalid");
}

// In mode 0 an error is shown through the host and makes the block an error;
// other modes are silent and change nothing.
TEST_F(CalcExpressionTest, ErrorsAreShownOnlyInTheExecutingMode) {
  const EvalResult silent = calc.Evaluate("[1/0]", 1);
  EXPECT_FALSE(silent);
  EXPECT_EQ(silent.value, 0);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(state.ProgramControlIs(kControlNone));

  const EvalResult shown = calc.Evaluate("[1/0]", kCalcExecutingMode);
  EXPECT_EQ(shown.error, MsgId::DivisionByZero);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0].id, MsgId::DivisionByZero);
  EXPECT_EQ(host.errors[0].textSjis, Sjis("ゼロ割エラー！"));
  EXPECT_TRUE(state.ProgramControlIs(kControlError));
}

TEST_F(CalcExpressionTest, EvaluationMarksTheValueAsComputed) {
  fields.ValueFromExpression = false;
  calc.Evaluate("[1]", 1);
  EXPECT_TRUE(fields.ValueFromExpression);
}

TEST_F(CalcExpressionTest, ExactMessageTexts) {
  const struct {
    MsgId id;
    const char* utf8;
  } texts[] = {
      {MsgId::ExpressionInvalid, "演算式が不正です！"},
      {MsgId::ExpressionCheckFormat, "演算式が不正、フォーマットチェックコマンドで確認してください！"},
      {MsgId::BracketsUnmatched, "括弧の対応が取れていないようです！"},
      {MsgId::AtanSlashMissing, "ＡＴＡＮの ／ がありません！"},
  };
  for (const auto& text : texts) EXPECT_EQ(MessageText(text.id), Sjis(text.utf8)) << MessageName(text.id);
}

}  // namespace
}  // namespace osmet::test
