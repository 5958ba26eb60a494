// The string evaluator:
//   comparison    := concatenation (("=" | "<>" | "<" | "<=" | ">" | ">=")
//                    concatenation)*, byte-wise, giving the texts "-1" or "0"
//   concatenation := operand ("+" operand | string literal)*
//   operand       := "(" expression ")" | primary
//   primary       := string literal | string variable | string function

#include "script/expression.h"
#include "script/expression_parts.h"
#include "script/routine_call.h"
#include "script/script_cursor.h"
#include "script/script_error.h"
#include "script/variable_access.h"

namespace osmet::script {
namespace {

// String comparisons give the text "-1" when they hold and "0" when they fail, so a chained
// comparison compares its next operand against one of these texts.
std::string Truth(bool condition) { return condition ? "-1" : "0"; }

// Has the same shape as the real parser, but over std::string values: each rule consumes its
// tokens and returns a text.
class StringParser {
 public:
  StringParser(ScriptRun& run, Range range) : run_(run), cursor_(run.Program(), range) {}

  std::string Whole() {
    std::string value = Comparison();
    if (!cursor_.AtEnd()) Fail(MsgId::ScriptSyntaxError, cursor_.Text());
    return value;
  }

 private:
  std::string Comparison() {
    std::string left = Concatenation();
    for (;;) {
      const Word op = cursor_.PeekWord();
      if (!IsComparison(op)) return left;
      cursor_.Advance();
      const std::string right = Concatenation();
      // Example 'abc' < 'b': this holds because 'a' sorts before 'b', so left becomes "-1".
      // Continuing with = '-1' then gives "-1" again.
      left = Truth(ComparisonHolds(op, left, right));
    }
  }

  std::string Concatenation() {
    std::string text = Operand();
    for (;;) {
      if (cursor_.Accept(Word::Plus)) {
        text += Operand();
      } else if (cursor_.PeekKind() == TokenKind::String) {
        text += Operand();
      } else {
        return text;
      }
    }
  }

  std::string Operand() {
    const std::uint32_t at = cursor_.Position();
    switch (cursor_.PeekKind()) {
      case TokenKind::String:
        cursor_.Advance();
        return run_.Program().StringAt(at);
      case TokenKind::Identifier:
        return Name(at);
      default:
        // Parentheses are tested here because by kind a "(" is neither a string literal nor an
        // identifier.
        if (cursor_.PeekWord() == Word::LeftParen) return Parenthesised();
        Fail(MsgId::ScriptSyntaxError, cursor_.Text());
    }
  }

  std::string Parenthesised() {
    // Unlike in the real evaluator, the inner range is always evaluated as a string, whatever its
    // first token.
    return EvaluateParenthesised(run_, cursor_, [this](Range inner) { return EvaluateString(run_, inner); });
  }

  std::string Name(std::uint32_t at) {
    const NameBinding& names = run_.NamesAt(at);
    if (const Routine* function = names.function) {
      if (function->resultType != ScriptType::String) Fail(MsgId::ScriptResultTypeMismatch, cursor_.Text());
      // Only the text member of the result is kept; the check above ensures this is a string
      // function.
      return CallRoutine(run_, *function, cursor_).text;
    }
    if (const Variable* variable = names.variable) {
      // The type is checked before Advance, so the message names the variable still at the cursor.
      if (variable->value.type != ScriptType::String) Fail(MsgId::ScriptVariableTypeMismatch, cursor_.Text());
      cursor_.Advance();
      return ReadString(run_, *variable);
    }
    Fail(MsgId::ScriptUndefinedName, cursor_.Text());
  }

  ScriptRun& run_;
  Cursor cursor_;
};

}  // namespace

std::string EvaluateString(ScriptRun& run, Range range) { return StringParser(run, range).Whole(); }

}  // namespace osmet::script
