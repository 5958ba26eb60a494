// Vacant variables: what reads as vacant, how EQ and NE judge vacancy, and
// the bookkeeping of LastVariable and ZeroVariableRead.

#include <string>
#include <vector>

#include "calc_fixture.h"

namespace osmet::test {
namespace {

class CalcVacantTest : public CalcFixture {
 protected:
  CalcVacantTest() {
    // #1 and #4 vacant, #2 = 0, #3 = 5; #100 vacant, #101 = 0.
    SetLocal(2, 0);
    SetLocal(3, 5);
    store.SetCommonVariable(101, 0, false);
  }
};

struct VacancyCase {
  std::string expression;
  std::string text;
  bool vacant;
};

TEST_F(CalcVacantTest, WhichResultsAreVacant) {
  const std::vector<VacancyCase> cases = {
      {"#1", "0.", true},      {"[#1]", "0.", true},       {"#0", "0.", true},       {"#100", "0.", true},
      {"ABS[#1]", "0.", true}, {"ADP[#1]", "0.", true},    {"#1+0", "0.", false},    {"[#1+1]", "1.", false},
      {"-#1", "0.", false},    {"ABS[#1+0]", "0.", false}, {"SIN[#1]", "0.", false}, {"#2", "0.", false},
      {"#101", "0.", false},   {"ABS[#3]", "5.", false},
  };
  for (const VacancyCase& c : cases) {
    const EvalResult result = calc.Evaluate(c.expression, 0);
    EXPECT_EQ(result.text, c.text) << c.expression;
    EXPECT_EQ(result.vacant, c.vacant) << c.expression;
    EXPECT_EQ(calc.VacantResult(), c.vacant) << c.expression;
  }
}

// A vacant variable equals only #0 or another vacant variable and differs
// from every number, 0 included; the order of the operands does not matter.
TEST_F(CalcVacantTest, EqAndNeJudgeVacancyPerOperand) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"[#1 EQ #0]", "1."},      {"[#0 EQ #1]", "1."}, {"[#2 EQ #0]", "0."},   {"[#0 EQ #2]", "0."},
      {"[#1 EQ 0]", "0."},       {"[0 EQ #1]", "0."},  {"[#1 EQ #4]", "1."},   {"[#1 EQ #2]", "0."},
      {"[#0 EQ #0]", "1."},      {"[#2 EQ 0]", "1."},  {"[#3 EQ 5]", "1."},    {"[#1+0 EQ 0]", "1."},
      {"[#1 NE #0]", "0."},      {"[#0 NE #1]", "0."}, {"[#2 NE #0]", "1."},   {"[#1 NE 0]", "1."},
      {"[0 NE #1]", "1."},       {"[#2 NE 0]", "0."},  {"[#100 EQ #0]", "1."}, {"[#101 EQ #0]", "0."},
      {"[ABS[#1] EQ #0]", "1."}, {"[#3 EQ #0]", "0."},
  };
  for (const auto& [expression, outcome] : cases) EXPECT_EQ(Outcome(expression), outcome) << expression;
}

// Every operator but EQ and NE reads a vacant variable as 0.
TEST_F(CalcVacantTest, OtherOperatorsReadAVacantVariableAsZero) {
  EXPECT_EQ(Outcome("[#1 GE 0]"), "1.");
  EXPECT_EQ(Outcome("[#1 LT 1]"), "1.");
  EXPECT_EQ(Outcome("[#1*5+2]"), "2.");
}

TEST_F(CalcVacantTest, LastVariableAndZeroVariableRead) {
  calc.ClearLastVariable();
  calc.Evaluate("#3", 0);
  EXPECT_EQ(calc.LastVariable(), 3);
  EXPECT_FALSE(calc.ZeroVariableRead());

  calc.Evaluate("#0", 0);  // reading #0 leaves the last variable as it is
  EXPECT_EQ(calc.LastVariable(), 3);
  EXPECT_TRUE(calc.ZeroVariableRead());

  calc.Evaluate("SIN[#2]", 0);  // functions are no operators
  EXPECT_EQ(calc.LastVariable(), 2);
  EXPECT_FALSE(calc.ZeroVariableRead());

  for (const char* withOperator : {"[#3+1]", "[#3 EQ #0]", "-#3", "[1+#3]"}) {
    calc.Evaluate("#2", 0);
    calc.Evaluate(withOperator, 0);
    EXPECT_EQ(calc.LastVariable(), -1) << withOperator;
  }

  calc.Evaluate("#101", 0);
  calc.ClearLastVariable();
  EXPECT_EQ(calc.LastVariable(), -1);
}

TEST_F(CalcVacantTest, ReadVariableSetsTheFlags) {
  EXPECT_EQ(calc.ReadVariable(1, 0), Real{0});
  EXPECT_TRUE(calc.VacantResult());
  EXPECT_EQ(calc.LastVariable(), 1);
  EXPECT_EQ(calc.ReadVariable(3, 0), Real{5});
  EXPECT_FALSE(calc.VacantResult());
  EXPECT_EQ(calc.ReadVariable(0, 0), Real{0});
  EXPECT_TRUE(calc.VacantResult());
  EXPECT_TRUE(calc.ZeroVariableRead());
  EXPECT_EQ(calc.LastVariable(), 3);
}

// An assignment takes its vacancy from VacantResult: #5 = #1 with #1 vacant
// makes #5 vacant.
TEST_F(CalcVacantTest, AssignmentCarriesVacancy) {
  calc.Evaluate("#1", 0);
  ASSERT_TRUE(calc.VacantResult());
  EXPECT_TRUE(calc.Assign(5, 0, 0));
  EXPECT_TRUE(Local(5).vacant);
  EXPECT_EQ(Outcome("[#5 EQ #0]"), "1.");

  calc.Evaluate("#1+0", 0);
  EXPECT_TRUE(calc.Assign(500, 0, 0));
  EXPECT_FALSE(store.CommonVariable(500).vacant);
}

}  // namespace
}  // namespace osmet::test
