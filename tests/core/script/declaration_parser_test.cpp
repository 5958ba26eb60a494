// Routine declarations as DeclarePrototype lines write them.

#include "script/declaration_parser.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "script_harness.h"

namespace osmet::script {
namespace {

using test::ScriptMessage;

// Keywords and type names match in any case (FUNCTION, integer), while the routine name keeps its
// spelling. "X, Y: Real" yields one parameter per name. Index $10 is hex for 16, and a missing
// Index clause leaves index at 0.
TEST(DeclarationParserTest, ReadsProceduresAndFunctions) {
  const Routine plain = ParseDeclaration("procedure Beep;");
  EXPECT_EQ(plain.name, "Beep");
  EXPECT_FALSE(plain.function);
  EXPECT_TRUE(plain.parameters.empty());
  EXPECT_EQ(plain.index, 0);

  const Routine full = ParseDeclaration("FUNCTION Move(X, Y: Real; Name: String; N: integer): String; Index $10;");
  EXPECT_EQ(full.name, "Move");
  EXPECT_TRUE(full.function);
  EXPECT_EQ(full.resultType, ScriptType::String);
  EXPECT_EQ(full.index, 16);
  ASSERT_EQ(full.parameters.size(), 4U);
  EXPECT_EQ(full.parameters[0].name, "X");
  EXPECT_EQ(full.parameters[1].type, ScriptType::Real);
  EXPECT_EQ(full.parameters[2].type, ScriptType::String);
  EXPECT_EQ(full.parameters[3].type, ScriptType::Integer);

  // The closing semicolon after the index is optional. Index with no number, a non-number, or
  // 99999999999 (beyond int32) leaves index 0 instead of failing, and a trailing // note is
  // ignored.
  EXPECT_EQ(ParseDeclaration("procedure P(); index 12").index, 12);
  EXPECT_EQ(ParseDeclaration("procedure P; Index;").index, 0);
  EXPECT_EQ(ParseDeclaration("procedure P; Index x;").index, 0);
  EXPECT_EQ(ParseDeclaration("procedure P; Index 99999999999;").index, 0);
  EXPECT_EQ(ParseDeclaration("procedure P; // a note").index, 0);
}

// Faults in the line's shape (keyword, name, semicolon, function without a result type, text after
// the index) raise ScriptDeclarationError without a token. Faults inside types and parameter lists
// raise ScriptSyntaxError naming the token, or "" when the line ends inside the list. Duplicate
// parameter names compare without case and are reported with the second spelling.
TEST(DeclarationParserTest, RefusesMalformedDeclarations) {
  const struct {
    std::string line;
    std::string error;
  } cases[] = {
      {"proc P;", ScriptMessage(MsgId::ScriptDeclarationError)},
      {"procedure;", ScriptMessage(MsgId::ScriptDeclarationError)},
      {"procedure 1;", ScriptMessage(MsgId::ScriptDeclarationError)},
      {"procedure P", ScriptMessage(MsgId::ScriptDeclarationError)},
      {"function F;", ScriptMessage(MsgId::ScriptDeclarationError)},
      {"procedure P; Index 1; x", ScriptMessage(MsgId::ScriptDeclarationError)},
      {"function F: Boolean;", ScriptMessage(MsgId::ScriptSyntaxError, "Boolean")},
      {"procedure P(X: Word);", ScriptMessage(MsgId::ScriptSyntaxError, "Word")},
      {"procedure P(X Integer);", ScriptMessage(MsgId::ScriptSyntaxError, "Integer")},
      {"procedure P(X: Integer, Y: Integer);", ScriptMessage(MsgId::ScriptSyntaxError, ",")},
      {"procedure P(X: Integer;", ScriptMessage(MsgId::ScriptSyntaxError, "")},
      {"procedure P(1: Integer);", ScriptMessage(MsgId::ScriptSyntaxError, "1")},
      {"procedure P(X, x: Integer);", ScriptMessage(MsgId::ScriptDuplicateParameter, "x")},
      {"procedure P(A: Integer; a: Real);", ScriptMessage(MsgId::ScriptDuplicateParameter, "a")},
  };
  // Reaching ADD_FAILURE means ParseDeclaration returned instead of throwing ScriptError.
  for (const auto& c : cases) {
    try {
      ParseDeclaration(c.line);
      ADD_FAILURE() << c.line << " was accepted";
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.Text()), c.error) << c.line;
    }
  }
}

// A line holding only spaces and a // note counts as blank; any other token does not.
TEST(DeclarationParserTest, BlankLinesHoldNoDeclaration) {
  EXPECT_TRUE(IsBlankDeclaration(""));
  EXPECT_TRUE(IsBlankDeclaration("   // only a note"));
  EXPECT_FALSE(IsBlankDeclaration("x"));
}

}  // namespace
}  // namespace osmet::script
