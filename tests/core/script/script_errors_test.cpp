// Every fault ends the run with its message and the token or construct in
// the brackets; the arithmetic faults with the system's messages.

#include <gtest/gtest.h>

#include <string>

#include "base/cp932.h"
#include "script_harness.h"

namespace osmet::test {
namespace {

// The error is kept in Shift-JIS because it is compared byte for byte with the outcome's error,
// with no conversion.
struct ErrorCase {
  std::string source;  // UTF-8
  std::string error;   // Shift-JIS
};

// Each source runs in a fresh harness with the same host declarations. ASSERT_TRUE stops the whole
// test at the first source that ends without an error.
void ExpectErrors(const std::vector<ErrorCase>& cases, const std::vector<std::string>& declarations = {}) {
  for (const ErrorCase& c : cases) {
    ScriptHarness harness;
    harness.declarations = declarations;
    const ScriptOutcome outcome = harness.Run(c.source);
    ASSERT_TRUE(outcome.error) << c.source;
    EXPECT_EQ(*outcome.error, c.error) << c.source;
  }
}

// Errors in simple statements name the offending token, or "" where the statement just stops (a
// bare x). Errors in if, for, while and repeat name the keyword that opened the construct, even
// when a later token is at fault ("if 1 then else" names "if"). An assignment to an undeclared x
// is a syntax error, not an undefined name. Text after "end." names the ".", and names keep their
// case ("false", "X").
TEST(ScriptErrorsTest, StatementsNameTheTokenOrTheConstruct) {
  ExpectErrors({
      {"1 := 2", ScriptMessage(MsgId::ScriptSyntaxError, "1")},
      {"x := 1", ScriptMessage(MsgId::ScriptSyntaxError, "x")},
      {"var x: Integer; begin x = 1 end", ScriptMessage(MsgId::ScriptSyntaxError, "=")},
      {"var x: Integer; begin x end", ScriptMessage(MsgId::ScriptSyntaxError, "")},
      {"var x: Integer; begin x := 1 2 end", ScriptMessage(MsgId::ScriptSyntaxError, "2")},
      {"begin PrintI(1) end end", ScriptMessage(MsgId::ScriptSyntaxError, "end")},
      {"begin PrintI(1) end. PrintI(2)", ScriptMessage(MsgId::ScriptSyntaxError, ".")},
      {"begin PrintI(1)", ScriptMessage(MsgId::ScriptEndMissing, "Block")},
      {"var x: Integer;", ScriptMessage(MsgId::ScriptEndMissing, "Block")},
      {"var x: Integer begin end", ScriptMessage(MsgId::ScriptSyntaxError, "begin")},
      {"var x: Word; begin end", ScriptMessage(MsgId::ScriptSyntaxError, "Word")},
      {"var x, X: Integer; begin end", ScriptMessage(MsgId::ScriptDuplicateVariable, "X")},
      {"var True: Integer; begin end", ScriptMessage(MsgId::ScriptDuplicateVariable, "True")},
      {"if 1 PrintI(1)", ScriptMessage(MsgId::ScriptSyntaxError, "if")},
      {"if 1 then", ScriptMessage(MsgId::ScriptSyntaxError, "if")},
      {"if 1 then else PrintI(1)", ScriptMessage(MsgId::ScriptSyntaxError, "if")},
      {"if 1 then begin PrintI(1)", ScriptMessage(MsgId::ScriptEndMissing, "Block")},
      {"if 1 then begin PrintI(1) end PrintI(2)", ScriptMessage(MsgId::ScriptSyntaxError, "PrintI")},
      {"var i: Integer; begin for i = 1 to 2 do PrintI(i) end", ScriptMessage(MsgId::ScriptSyntaxError, "for")},
      {"var r: Real; begin for r := 1 to 2 do PrintI(1) end", ScriptMessage(MsgId::ScriptSyntaxError, "for")},
      {"for True := 1 to 2 do PrintI(1)", ScriptMessage(MsgId::ScriptSyntaxError, "for")},
      {"var i: Integer; begin for i := 1 do PrintI(i) end", ScriptMessage(MsgId::ScriptSyntaxError, "for")},
      {"var i: Integer; begin for i := 1 to 2 PrintI(i) end", ScriptMessage(MsgId::ScriptSyntaxError, "for")},
      {"var i: Integer; begin for i := 1 to 2 do end", ScriptMessage(MsgId::ScriptSyntaxError, "for")},
      {"while 1 PrintI(1)", ScriptMessage(MsgId::ScriptSyntaxError, "while")},
      {"while 1 do", ScriptMessage(MsgId::ScriptSyntaxError, "while")},
      {"repeat PrintI(1)", ScriptMessage(MsgId::ScriptSyntaxError, "repeat")},
      {"case 1 1: PrintI(1) end", ScriptMessage(MsgId::ScriptOfMissing, "case")},
      {"case 1 of 1: PrintI(1)", ScriptMessage(MsgId::ScriptEndMissing, "case")},
      {"case 1 of 1 PrintI(1) end", ScriptMessage(MsgId::ScriptCaseBranchInvalid, "case")},
      {"case 1 of 1: PrintI(1) end x", ScriptMessage(MsgId::ScriptSyntaxError, "x")},
      {"break 1", ScriptMessage(MsgId::ScriptSyntaxError, "1")},
      {"True := 1", ScriptMessage(MsgId::ScriptReadOnlyAssignment, "True")},
      {"false := 1", ScriptMessage(MsgId::ScriptReadOnlyAssignment, "false")},
  });
}

// An integer expression meeting a real or string variable reports ScriptVariableTypeMismatch with
// that variable. A function with the wrong result type reports ScriptResultTypeMismatch with the
// function. s + 1 fails at "1", since a string expression cannot take an integer literal. The
// procedure Pause inside an expression is an undefined name. Literals beyond int64 or double are
// syntax errors naming the literal, and -1.5 names "1.5" because the minus sign is read
// separately.
TEST(ScriptErrorsTest, ExpressionsNameTheToken) {
  ExpectErrors({
      {"var i: Integer; s: String; begin i := s + 1 end", ScriptMessage(MsgId::ScriptSyntaxError, "1")},
      {"var i: Integer; r: Real; begin i := 1 + r end", ScriptMessage(MsgId::ScriptVariableTypeMismatch, "r")},
      {"var r: Real; s: String; begin r := s end", ScriptMessage(MsgId::ScriptVariableTypeMismatch, "s")},
      {"var s: String; i: Integer; begin s := i end", ScriptMessage(MsgId::ScriptVariableTypeMismatch, "i")},
      {"var i: Integer; begin i := 1 + IntToStr(2) end", ScriptMessage(MsgId::ScriptResultTypeMismatch, "IntToStr")},
      {"var r: Real; begin r := UpperCase('a') end", ScriptMessage(MsgId::ScriptResultTypeMismatch, "UpperCase")},
      {"var s: String; begin s := Length('a') end", ScriptMessage(MsgId::ScriptResultTypeMismatch, "Length")},
      {"var i: Integer; begin i := 1 + y end", ScriptMessage(MsgId::ScriptUndefinedName, "y")},
      {"var i: Integer; begin i := 1 + Pause end", ScriptMessage(MsgId::ScriptUndefinedName, "Pause")},
      {"var s: String; begin s := zz end", ScriptMessage(MsgId::ScriptUndefinedName, "zz")},
      {"var i: Integer; begin i := 1 + ) end", ScriptMessage(MsgId::ScriptSyntaxError, ")")},
      {"var i: Integer; begin i := 2 * (3 + 4 end", ScriptMessage(MsgId::ScriptRightParenthesisMissing)},
      {"var r: Real; begin r := 2 * (3.5 end", ScriptMessage(MsgId::ScriptRightParenthesisMissing)},
      {"var s: String; begin s := ('a' end", ScriptMessage(MsgId::ScriptRightParenthesisMissing)},
      {"var i: Integer; begin i := 99999999999999999999 end",
       ScriptMessage(MsgId::ScriptSyntaxError, "99999999999999999999")},
      {"var r: Real; begin r := 1e999 end", ScriptMessage(MsgId::ScriptSyntaxError, "1e999")},
      {"var i: Integer; begin i := -1.5 end", ScriptMessage(MsgId::ScriptSyntaxError, "1.5")},
      {"var i: Integer; begin i := not not 1 end", ScriptMessage(MsgId::ScriptUndefinedName, "not")},
  });
}

// PrintI takes exactly one argument, so the comma is the error. Copy given two arguments fails at
// the ")". ProcessMessages takes no parentheses at all. The pointer conversion routines are
// recognised by name but rejected with ScriptUndeclaredBuiltinFunction.
TEST(ScriptErrorsTest, CallsNeedTheirParenthesesAndSeparators) {
  ExpectErrors({
      {"PrintI 1", ScriptMessage(MsgId::ScriptSyntaxError, "1")},
      {"PrintI(1", ScriptMessage(MsgId::ScriptSyntaxError, "")},
      {"PrintI(1, 2)", ScriptMessage(MsgId::ScriptSyntaxError, ",")},
      {"Print(Copy('abc', 1))", ScriptMessage(MsgId::ScriptSyntaxError, ")")},
      {"PrintI((1)", ScriptMessage(MsgId::ScriptSyntaxError, "")},
      {"PrintI(1) 2", ScriptMessage(MsgId::ScriptSyntaxError, "2")},
      {"ProcessMessages()", ScriptMessage(MsgId::ScriptSyntaxError, "(")},
      {"PrintI(PtrToInt(1))", ScriptMessage(MsgId::ScriptUndeclaredBuiltinFunction, "PtrToInt")},
      {"Print(PtrToStr(1))", ScriptMessage(MsgId::ScriptUndeclaredBuiltinFunction, "PtrToStr")},
      {"PrintI(IntToPtr(1))", ScriptMessage(MsgId::ScriptUndeclaredBuiltinFunction, "IntToPtr")},
      {"PrintI(FloatToPtr(1))", ScriptMessage(MsgId::ScriptUndeclaredBuiltinFunction, "FloatToPtr")},
      {"PrintI(StrToPtr('a'))", ScriptMessage(MsgId::ScriptUndeclaredBuiltinFunction, "StrToPtr")},
      {"PrintR(PtrToFloat(1))", ScriptMessage(MsgId::ScriptUndeclaredBuiltinFunction, "PtrToFloat")},
  });
}

// PrintI(1) alone is valid, so each error comes from the host declaration. Clashes with built-in
// names such as Print and Copy are found without case and reported with the declaration's
// spelling; a malformed declaration gives the plain declaration error.
TEST(ScriptErrorsTest, DeclarationsOfTheHostAreCheckedBeforeTheRun) {
  ExpectErrors({{"PrintI(1)", ScriptMessage(MsgId::ScriptDuplicateRoutine, "print")}}, {"procedure print;"});
  ExpectErrors({{"PrintI(1)", ScriptMessage(MsgId::ScriptDuplicateRoutine, "Copy")}}, {"function Copy: Integer;"});
  ExpectErrors({{"PrintI(1)", ScriptMessage(MsgId::ScriptDeclarationError)}}, {"procedure"});
}

// div, mod and real division by zero all report DivisionByZero, including 0.0 / 0. 1e308 * 10 and
// the 17-factor product overflow into InvalidFloatOperation, and so does Trunc of 1e300 squared,
// while Trunc(1e19) reports NumberOutOfRange. Reals beyond int64 that must become integers (Round,
// PrintI of a sum, a for bound of 1e30) report NumberOutOfRange.
TEST(ScriptErrorsTest, ArithmeticFollowsTheRulings) {
  ExpectErrors({
      {"PrintI(1 div 0)", ScriptMessage(MsgId::DivisionByZero)},
      {"PrintI(1 mod 0)", ScriptMessage(MsgId::DivisionByZero)},
      {"PrintR(1 / 0)", ScriptMessage(MsgId::DivisionByZero)},
      {"PrintR(0.0 / 0)", ScriptMessage(MsgId::DivisionByZero)},
      {"PrintR(1e308 * 10)", ScriptMessage(MsgId::InvalidFloatOperation)},
      {"var r: Real; begin r := 1e308; PrintR(r * r * r * r * r * r * r * r * r * r * r * r * r * r * r * r * r) end",
       ScriptMessage(MsgId::InvalidFloatOperation)},
      {"var r: Real; begin r := 1e300; PrintI(Trunc(r * r)) end", ScriptMessage(MsgId::InvalidFloatOperation)},
      {"PrintI(Trunc(1e19))", ScriptMessage(MsgId::NumberOutOfRange)},
      {"PrintI(Round(-1e19))", ScriptMessage(MsgId::NumberOutOfRange)},
      {"PrintI(1e19 + 1)", ScriptMessage(MsgId::NumberOutOfRange)},
      {"var i: Integer; begin for i := 1e30 to 2 do PrintI(i) end", ScriptMessage(MsgId::NumberOutOfRange)},
  });
}

// m is the int64 minimum. m div -1, -m and m * -1 wrap back to the minimum, m mod -1 is 0, and m -
// 1 wraps to the maximum. shr 63 shifts in zeros and gives 1, shl 1 drops the sign bit and gives
// 0, and the maximum times 2 wraps to -2.
TEST(ScriptErrorsTest, IntegerEdgesWrapInsteadOfFailing) {
  ScriptHarness harness;
  const ScriptOutcome outcome = harness.Run(
      "var m: Integer; begin m := $8000000000000000;"
      "PrintI(m div -1); PrintI(m mod -1); PrintI(-m); PrintI(m - 1); PrintI(m * -1);"
      "PrintI(m shr 63); PrintI(m shl 1); PrintI(9223372036854775807 * 2) end");
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.printed, (std::vector<std::string>{"-9223372036854775808", "0", "-9223372036854775808",
                                                       "9223372036854775807", "-9223372036854775808", "1", "0", "-2"}));
}

// r * r * r * r is 1e1232, beyond a double, yet three divisions by 1e308 bring it back to 1E308
// without an error. Likewise r * 10 passes through 1e309 before / 100 gives 1E307.
TEST(ScriptErrorsTest, RealsRunInExtendedPrecisionInsideAnExpression) {
  ScriptHarness harness;
  const ScriptOutcome outcome = harness.Run(
      "var r: Real; begin r := 1e308; PrintR(r * r * r * r / 1e308 / 1e308 / 1e308); PrintR(r * 10 / 100) end");
  EXPECT_FALSE(outcome.error);
  EXPECT_EQ(outcome.printed, (std::vector<std::string>{"1E308", "1E307"}));
}

// Deep nesting of each kind (300 parentheses, 2000 unary minuses, 300 blocks, 300 ifs, 300 nested
// calls) must end in a syntax error rather than a crash. Dropping the last character of the
// message built with an empty token leaves a prefix that matches whatever token the real message
// names.
TEST(ScriptErrorsTest, DeepNestingIsASyntaxErrorNotAStackOverflow) {
  const std::string deepParentheses = "PrintI(" + std::string(300, '(') + "1" + std::string(300, ')') + ")";
  const std::string deepMinus = "PrintI(" + std::string(2000, '-') + "1)";
  std::string deepBlocks;
  for (int i = 0; i < 300; ++i) deepBlocks += "begin ";
  deepBlocks += "PrintI(1)";
  for (int i = 0; i < 300; ++i) deepBlocks += " end";
  std::string deepIfs;
  for (int i = 0; i < 300; ++i) deepIfs += "if 1 then ";
  deepIfs += "PrintI(1)";
  std::string deepCalls = "1";
  // Each level wraps the last in Length(IntToStr(...)), so every call gets an argument of the
  // right type and only the depth can fail.
  for (int i = 0; i < 300; ++i) deepCalls = "Length(IntToStr(" + deepCalls + "))";
  for (const std::string& source : {deepParentheses, deepMinus, deepBlocks, deepIfs, "PrintI(" + deepCalls + ")"}) {
    ScriptHarness harness;
    const ScriptOutcome outcome = harness.Run(source);
    ASSERT_TRUE(outcome.error) << source.substr(0, 40);
    const std::string empty = ScriptMessage(MsgId::ScriptSyntaxError, "");
    EXPECT_TRUE(outcome.error->starts_with(empty.substr(0, empty.size() - 1))) << cp932::ToUtf8(*outcome.error);
  }
  // 100 levels of parentheses still run and print 1, so the nesting limit lies between 100 and
  // 300.
  ScriptHarness harness;
  const std::string fine = "PrintI(" + std::string(100, '(') + "1" + std::string(100, ')') + ")";
  EXPECT_EQ(harness.Run(fine).printed, std::vector<std::string>{"1"});
}

}  // namespace
}  // namespace osmet::test
