// The built-in routines over texts and numbers, as scripts call them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp932.h"
#include "script/builtin_routines.h"
#include "script_harness.h"

namespace osmet::test {
namespace {

// Each Call is run in a fresh harness by ExpectPrinted, so one case can never see a variable or
// registration left behind by another.
struct Call {
  std::string expression;  // printed with Print (a string) or PrintI / PrintR
  std::string printed;     // UTF-8
};

// Wraps each expression in the printer routine before running it: printer "Print" with
// "Copy('abcdef', 2, 3)" runs "Print(Copy('abcdef', 2, 3))". A case passes only when the run ends
// without an error and prints exactly one line equal to printed.
void ExpectPrinted(const std::string& printer, const std::vector<Call>& calls) {
  for (const Call& call : calls) {
    ScriptHarness harness;
    const ScriptOutcome outcome = harness.Run(printer + "(" + call.expression + ")");
    // The error text is Shift-JIS and goes through ToUtf8 to be readable in the failure output;
    // value_or("") keeps the streamed expression valid when there is no error.
    EXPECT_FALSE(outcome.error) << call.expression << ": " << cp932::ToUtf8(outcome.error.value_or(""));
    // Comparing against a one-element vector also fails a call that prints nothing or prints more
    // than once.
    EXPECT_EQ(outcome.printed, std::vector<std::string>{call.printed}) << call.expression;
  }
}

// Positions are 1-based: Copy('abcdef', 2, 3) starts at the second character and gives "bcd". A
// start below 1 acts as 1, a count past the end stops at the end, and a start past the text or a
// negative count gives "" (Copy) or the text unchanged (Delete). Start and count both at the int64
// maximum must not overflow into a match. Insert places the text before the given position,
// prepends below 1 and appends past the end.
TEST(BuiltinTextTest, CopyDeleteAndInsertClampToTheText) {
  ExpectPrinted("Print", {
                             {"Copy('abcdef', 2, 3)", "bcd"},
                             {"Copy('abcdef', 0, 2)", "ab"},
                             {"Copy('abcdef', -5, 2)", "ab"},
                             {"Copy('abcdef', 5, 99)", "ef"},
                             {"Copy('abcdef', 7, 1)", ""},
                             {"Copy('abcdef', 2, -1)", ""},
                             {"Copy('abcdef', 9223372036854775807, 9223372036854775807)", ""},
                             {"Copy('abcdef', 2, 9223372036854775807)", "bcdef"},
                             {"Delete('abcdef', 2, 3)", "aef"},
                             {"Delete('abcdef', 0, 1)", "bcdef"},
                             {"Delete('abcdef', 5, 99)", "abcd"},
                             {"Delete('abcdef', 7, 1)", "abcdef"},
                             {"Delete('abcdef', 2, -3)", "abcdef"},
                             {"Insert('XY', 'abc', 2)", "aXYbc"},
                             {"Insert('XY', 'abc', -1)", "XYabc"},
                             {"Insert('XY', 'abc', 4)", "abcXY"},
                             {"Insert('XY', 'abc', 99)", "abcXY"},
                         });
}

// UpperCase and LowerCase leave the double-byte ア and ヂ whole while changing the single-byte
// letters around them. Trim strips tab (#9), space, CR and LF at both ends; TrimLeft and TrimRight
// each strip only one side.
TEST(BuiltinTextTest, CaseAndSearchGoByCharacters) {
  // ア is 83 41 and ヂ is 83 61: their trail bytes look like "A" and "a".
  ExpectPrinted("Print", {
                             {"UpperCase('aアbヂ')", "AアBヂ"},
                             {"LowerCase('AアBヂ')", "aアbヂ"},
                             {"Trim(#9' アA '#13#10)", "アA"},
                             {"TrimLeft('  ア ')", "ア "},
                             {"TrimRight('  ア ')", "  ア"},
                             {"IntToStr(-42)", "-42"},
                             {"FloatToStr(0.1)", "0.1"},
                             {"FloatToStr(1E20)", "1E20"},
                         });
  // Lengths and positions count bytes: ア takes two, so Length('アA') is 3 and 'A' is found at 3.
  // Pos('a', 'ヂ') is 0 because a match inside a double-byte character does not count. An empty
  // needle gives 0. StrToInt reads the $ hex prefix ($FF → 255) and gives 0 for text it cannot
  // read, such as '1.5'.
  ExpectPrinted("PrintI", {
                              {"Pos('A', 'アA')", "3"},
                              {"Pos('a', 'ヂ')", "0"},
                              {"Pos('ア', 'xア')", "2"},
                              {"Pos('', 'abc')", "0"},
                              {"Pos('cd', 'abc')", "0"},
                              {"Length('アA')", "3"},
                              {"StrToInt('$FF')", "255"},
                              {"StrToInt('1.5')", "0"},
                          });
}

// Results are exactly -1, 0 or 1. Letters are compared without case first, so "a" < "B". Only when
// the folded texts are equal does the first case difference decide, with lower case first: "aB" <
// "Ab" because position 1 holds a against A. A text that is a prefix of the other sorts first (""
// < "a", "a" < "a1").
TEST(BuiltinTextTest, CompareStrFoldsLettersFirstThenPutsLowerCaseFirst) {
  const struct {
    std::string left;
    std::string right;
    std::int64_t order;
  } cases[] = {
      {"abc", "abc", 0},
      {"abc", "abd", -1},
      {"abd", "abc", 1},
      {"a", "B", -1},
      {"B", "a", 1},
      {"a", "A", -1},
      {"A", "a", 1},
      {"ab", "Ab", -1},
      {"aB", "Ab", -1},
      {"", "a", -1},
      {"_", "a", -1},
      {"a", "a1", -1},
      {"\x83\x41", "\x83\x61", -1},  // ア before ヂ, not folded
  };
  for (const auto& c : cases) {
    EXPECT_EQ(script::CompareScriptText(c.left, c.right), c.order) << c.left << " " << c.right;
  }
  // 'b' against 'A' gives 1: folded, b is after a, so case is never consulted.
  ExpectPrinted("PrintI", {{"CompareStr('a', 'A')", "-1"}, {"CompareStr('b', 'A')", "1"}});
}

// Trunc cuts toward zero (-2.7 → -2). Round sends halves to the even neighbour: -2.5 → -2, 0.5 →
// 0, 1.5 → 2. 9.2e18 still fits in int64 and prints as an exact integer.
TEST(BuiltinTextTest, NumbersConvertWithTheirRules) {
  ExpectPrinted("PrintI", {
                              {"Trunc(-2.7)", "-2"},
                              {"Round(-2.5)", "-2"},
                              {"Round(0.5)", "0"},
                              {"Round(1.5)", "2"},
                              {"Trunc(9.2e18)", "9200000000000000000"},
                          });
  // Int returns a real, printed "2" without a fraction. StrToFloat gives 0 for unreadable text and
  // accepts leading spaces.
  ExpectPrinted("PrintR", {
                              {"Frac(2.25)", "0.25"},
                              {"Int(2.25)", "2"},
                              {"StrToFloat('abc')", "0"},
                              {"StrToFloat(' -1.5')", "-1.5"},
                          });
}

}  // namespace
}  // namespace osmet::test
