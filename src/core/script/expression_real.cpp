// The real evaluator (extended precision inside an expression):
//   comparison := additive (("=" | "<>" | "<" | "<=" | ">" | ">=") additive)*
//                 left to right, each giving -1.0 or 0.0 for the next one
//   additive   := term (("+" | "-") term)*
//   term       := factor (("*" | "/") factor)*
//   factor     := "(" expression ")" | "+" term | "-" term | primary
//   primary    := number literal | integer or real variable | function whose
//                 result is not a string
// Inside parentheses a string expression (chosen by its first token) is
// read as a number, -1 when it is not one.

#include "script/expression.h"
#include "script/expression_parts.h"
#include "script/routine_call.h"
#include "script/script_arithmetic.h"
#include "script/script_cursor.h"
#include "script/script_error.h"
#include "script/variable_access.h"

namespace osmet::script {
namespace {

// A condition that holds becomes -1.0 and one that fails becomes 0.0, so a chained comparison
// compares its next operand against one of these two numbers.
Real Truth(bool condition) { return condition ? -1.0L : 0.0L; }

// A recursive-descent parser that evaluates as it reads. Each rule method consumes its tokens from
// cursor_ and returns the value, so no syntax tree is built and a fault stops evaluation at the
// token that failed.
class RealParser {
 public:
  RealParser(ScriptRun& run, Range range) : run_(run), cursor_(run.Program(), range) {}

  // The whole range must be used up. For "1 2" the parse stops after 1, and the leftover 2 is
  // reported as a syntax error carrying its text.
  Real Whole() {
    const Real value = Comparison();
    if (!cursor_.AtEnd()) Fail(MsgId::ScriptSyntaxError, cursor_.Text());
    return value;
  }

 private:
  Real Comparison() {
    Real left = Additive();
    for (;;) {
      const Word op = cursor_.PeekWord();
      if (!IsComparison(op)) return left;
      cursor_.Advance();
      const Real right = Additive();
      // Example "1 < 2 = -1": 1 < 2 holds, so left becomes -1.0. Then -1.0 = -1 holds, so the
      // result is -1.0.
      left = Truth(ComparisonHolds(op, left, right));
    }
  }

  Real Additive() {
    Real left = Term();
    for (;;) {
      if (cursor_.Accept(Word::Plus)) {
        left = CheckedReal(left + Term());
      } else if (cursor_.Accept(Word::Minus)) {
        left = CheckedReal(left - Term());
      } else {
        return left;
      }
    }
  }

  Real Term() {
    Real left = Factor();
    for (;;) {
      if (cursor_.Accept(Word::Star)) {
        left = CheckedReal(left * Factor());
      } else if (cursor_.Accept(Word::Slash)) {
        left = RealDivide(left, Factor());
      } else {
        return left;
      }
    }
  }

  Real Factor() {
    switch (cursor_.PeekWord()) {
      case Word::LeftParen:
        return Parenthesised();
      // A sign applies to a whole Term, not a Factor, so "8 / -2 * 2" is read as 8 / -(2 * 2) =
      // -2.
      case Word::Plus: {
        const ScriptRun::Nesting nesting(run_, cursor_.Position());
        cursor_.Advance();
        return Term();
      }
      case Word::Minus: {
        const ScriptRun::Nesting nesting(run_, cursor_.Position());
        cursor_.Advance();
        return -Term();
      }
      // A ")" where an operand belongs, as in "()" or "1 + )", is a syntax error named by its text
      // instead of reaching Primary.
      case Word::RightParen:
        Fail(MsgId::ScriptSyntaxError, cursor_.Text());
      default:
        return Primary();
    }
  }

  Real Parenthesised() {
    return EvaluateParenthesised(run_, cursor_, [this](Range inner) {
      // The inner range gets a fresh parser through EvaluateString or EvaluateReal, so that
      // parser's Whole() check requires the range to be used up exactly to the ")".
      if (EvaluatorFor(run_, inner) == Evaluator::String) return StringAsReal(EvaluateString(run_, inner));
      return EvaluateReal(run_, inner);
    });
  }

  Real Primary() {
    const std::uint32_t at = cursor_.Position();
    switch (cursor_.PeekKind()) {
      case TokenKind::Integer: {
        // When the token's text does not convert, IntegerAt gives no value, and that is reported
        // as a syntax error at the token rather than read as zero.
        const auto value = run_.Program().IntegerAt(at);
        if (!value) Fail(MsgId::ScriptSyntaxError, cursor_.Text());
        cursor_.Advance();
        // Integer literals are widened here, so the rest of the expression is worked in Real.
        return static_cast<Real>(*value);
      }
      case TokenKind::Real: {
        const auto value = run_.Program().RealAt(at);
        if (!value) Fail(MsgId::ScriptSyntaxError, cursor_.Text());
        cursor_.Advance();
        return *value;
      }
      case TokenKind::Identifier:
        return Name(at);
      default:
        Fail(MsgId::ScriptSyntaxError, cursor_.Text());
    }
  }

  Real Name(std::uint32_t at) {
    const NameBinding& names = run_.NamesAt(at);
    // A function binding is checked before a variable binding, so when a name has both, the
    // function is called.
    if (const Routine* function = names.function) {
      if (function->resultType == ScriptType::String) Fail(MsgId::ScriptResultTypeMismatch, cursor_.Text());
      // The cursor is passed on still at the function's name, while the variable path below
      // advances past the name itself.
      const ScriptValue result = CallRoutine(run_, *function, cursor_);
      // Only a Real result reads result.real; every other non-string result type is widened from
      // result.integer.
      return result.type == ScriptType::Real ? static_cast<Real>(result.real) : static_cast<Real>(result.integer);
    }
    if (const Variable* variable = names.variable) {
      cursor_.Advance();
      switch (variable->value.type) {
        case ScriptType::Integer:
          return static_cast<Real>(ReadInteger(run_, *variable));
        case ScriptType::Real:
          return ReadReal(run_, *variable);
        default:
          // The cursor has already moved past the name, so the name for the message is taken from
          // position at rather than from cursor_.Text().
          Fail(MsgId::ScriptVariableTypeMismatch, run_.Program().TextAt(at));
      }
    }
    Fail(MsgId::ScriptUndefinedName, cursor_.Text());
  }

  ScriptRun& run_;
  Cursor cursor_;
};

}  // namespace

// A new parser is built for each range, and parentheses come back through here with their inner
// range.
Real EvaluateReal(ScriptRun& run, Range range) { return RealParser(run, range).Whole(); }

}  // namespace osmet::script
