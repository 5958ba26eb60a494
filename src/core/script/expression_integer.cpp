// The integer evaluator (64-bit, wrapping), lowest precedence first:
//   comparison := additive (("=" | "<>" | "<" | "<=" | ">" | ">=") additive)*
//                 left to right, each giving -1 or 0 for the next one
//   additive   := term (("+" | "-" | "or" | "xor") term)*
//   term       := ["not"] factor (("*" | "div" | "mod" | "and" | "shl" | "shr") factor)*
//   factor     := "(" expression ")" | "+" term | "-" term | primary
//   primary    := integer literal | integer variable | integer function
// Inside parentheses the evaluator is chosen again by the first token.

#include <cmath>

#include "script/expression.h"
#include "script/expression_parts.h"
#include "script/routine_call.h"
#include "script/script_arithmetic.h"
#include "script/script_cursor.h"
#include "script/script_error.h"
#include "script/script_numbers.h"
#include "script/variable_access.h"

namespace osmet::script {
namespace {

// Maps a condition to kTrue or kFalse, the -1 and 0 that a comparison passes on to the next one in
// a chain.
std::int64_t Truth(bool condition) { return condition ? kTrue : kFalse; }

// A recursive-descent parser over one Range; each level consumes tokens from cursor_ and calls the
// next higher-precedence level for its operands.
class IntegerParser {
 public:
  IntegerParser(ScriptRun& run, Range range) : run_(run), cursor_(run.Program(), range) {}

  std::int64_t Whole() {
    const std::int64_t value = Comparison();
    // Leftover tokens fail: for "1 2" the parse stops after 1 and the error names "2".
    if (!cursor_.AtEnd()) Fail(MsgId::ScriptSyntaxError, cursor_.Text());
    return value;
  }

 private:
  std::int64_t Comparison() {
    std::int64_t left = Additive();
    for (;;) {
      const Word op = cursor_.PeekWord();
      if (!IsComparison(op)) return left;
      cursor_.Advance();
      const std::int64_t right = Additive();
      // Chains fold from the left on the -1 or 0 result: "1 < 2 < 3" becomes -1 < 3, giving -1,
      // while "3 > 2 > 1" becomes -1 > 1, giving 0.
      left = Truth(ComparisonHolds(op, left, right));
    }
  }

  std::int64_t Additive() {
    std::int64_t left = Term();
    for (;;) {
      switch (cursor_.PeekWord()) {
        case Word::Plus:
          cursor_.Advance();
          left = WrapAdd(left, Term());
          break;
        case Word::Minus:
          cursor_.Advance();
          left = WrapSubtract(left, Term());
          break;
        case Word::Or:
          cursor_.Advance();
          left |= Term();
          break;
        case Word::Xor:
          cursor_.Advance();
          left ^= Term();
          break;
        default:
          return left;
      }
    }
  }

  std::int64_t Term() {
    // "not" complements the first factor only, before the multiplicative operators: "not 0 and 5"
    // is (~0) and 5, giving 5, and "not 0" alone gives -1.
    const bool negate = cursor_.Accept(Word::Not);
    std::int64_t left = Factor();
    if (negate) left = ~left;
    for (;;) {
      switch (cursor_.PeekWord()) {
        case Word::Star:
          cursor_.Advance();
          left = WrapMultiply(left, Factor());
          break;
        case Word::Div:
          cursor_.Advance();
          left = IntegerDivide(left, Factor());
          break;
        case Word::Mod:
          cursor_.Advance();
          left = IntegerModulo(left, Factor());
          break;
        case Word::And:
          cursor_.Advance();
          left &= Factor();
          break;
        case Word::Shl:
          cursor_.Advance();
          left = ShiftLeft(left, Factor());
          break;
        case Word::Shr:
          cursor_.Advance();
          left = ShiftRight(left, Factor());
          break;
        default:
          return left;
      }
    }
  }

  std::int64_t Factor() {
    switch (cursor_.PeekWord()) {
      case Word::LeftParen:
        return Parenthesised();
      case Word::Plus: {
        // A sign takes a whole term, not a factor, so "-2*3" parses as -(2*3); the Nesting guard
        // is held on run_ at the sign's position while that term is read.
        const ScriptRun::Nesting nesting(run_, cursor_.Position());
        cursor_.Advance();
        return Term();
      }
      case Word::Minus: {
        const ScriptRun::Nesting nesting(run_, cursor_.Position());
        cursor_.Advance();
        return WrapNegate(Term());
      }
      // A ")" where an operand belongs, as in "1+)", fails naming it.
      case Word::RightParen:
        Fail(MsgId::ScriptSyntaxError, cursor_.Text());
      default:
        return Primary();
    }
  }

  std::int64_t Parenthesised() {
    // The inner range goes back to EvaluateInteger, which picks the evaluator again by its first
    // token, so "('12')" reads the text as an integer.
    return EvaluateParenthesised(run_, cursor_, [this](Range inner) { return EvaluateInteger(run_, inner); });
  }

  std::int64_t Primary() {
    const std::uint32_t at = cursor_.Position();
    switch (cursor_.PeekKind()) {
      case TokenKind::Integer: {
        // An integer token whose value the program cannot give fails as a syntax error.
        const auto value = run_.Program().IntegerAt(at);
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

  std::int64_t Name(std::uint32_t at) {
    const NameBinding& names = run_.NamesAt(at);
    if (const Routine* function = names.function) {
      // Only Integer and Pointer results are accepted here. The cursor is not moved past the name,
      // because CallRoutine is handed cursor_ and reads the call's own tokens.
      if (function->resultType != ScriptType::Integer && function->resultType != ScriptType::Pointer) {
        Fail(MsgId::ScriptResultTypeMismatch, cursor_.Text());
      }
      return CallRoutine(run_, *function, cursor_).integer;
    }
    if (const Variable* variable = names.variable) {
      // Unlike functions, only Integer variables are accepted here, so a Pointer variable fails
      // with a type mismatch.
      if (variable->value.type != ScriptType::Integer) Fail(MsgId::ScriptVariableTypeMismatch, cursor_.Text());
      cursor_.Advance();
      // A variable bound to an object is read through ReadInteger; any other gives its stored
      // integer.
      return variable->object ? ReadInteger(run_, *variable) : variable->value.integer;
    }
    Fail(MsgId::ScriptUndefinedName, cursor_.Text());
  }

  ScriptRun& run_;
  Cursor cursor_;
};

}  // namespace

Evaluator EvaluatorFor(ScriptRun& run, Range range) {
  if (range.Empty()) return Evaluator::Integer;
  const auto ofType = [](ScriptType type) {
    if (type == ScriptType::String) return Evaluator::String;
    if (type == ScriptType::Real) return Evaluator::Real;
    return Evaluator::Integer;
  };
  switch (run.Program().At(range.begin).kind) {
    case TokenKind::String:
      return Evaluator::String;
    case TokenKind::Real:
      return Evaluator::Real;
    case TokenKind::Identifier: {
      const NameBinding& names = run.NamesAt(range.begin);
      // A function binding is checked before a variable of the same name. An unbound identifier
      // picks the integer evaluator, where Name then reports it undefined; Pointer results fall to
      // Integer through ofType.
      if (names.function) return ofType(names.function->resultType);
      if (names.variable) return ofType(names.variable->value.type);
      return Evaluator::Integer;
    }
    default:
      return Evaluator::Integer;
  }
}

std::int64_t EvaluateInteger(ScriptRun& run, Range range) {
  switch (EvaluatorFor(run, range)) {
    case Evaluator::Real:
      // The real result is truncated toward zero: 2.7 gives 2 and -2.7 gives -2.
      return TruncateReal(EvaluateReal(run, range));
    case Evaluator::String:
      return StringAsInteger(EvaluateString(run, range));
    default:
      return IntegerParser(run, range).Whole();
  }
}

ScriptValue EvaluateAs(ScriptRun& run, ScriptType type, Range range) {
  switch (type) {
    case ScriptType::Real:
      return ScriptValue::OfReal(StoredReal(EvaluateReal(run, range)));
    case ScriptType::String:
      return ScriptValue::OfString(EvaluateString(run, range));
    default: {
      ScriptValue value = ScriptValue::OfInteger(EvaluateInteger(run, range));
      // The integer is evaluated once and the requested type, such as Pointer, is then set on the
      // value, so a pointer parameter holds the integer under its own type.
      value.type = type;
      return value;
    }
  }
}

// A text that is not an integer gives -1, so "abc" and "-1" give the same result.
std::int64_t StringAsInteger(const std::string& text) { return ReadIntegerText(text).value_or(-1); }

Real StringAsReal(const std::string& text) {
  const auto value = ReadRealText(text);
  // A text that is not a number gives -1, as in StringAsInteger.
  return value ? static_cast<Real>(*value) : -1;
}

}  // namespace osmet::script
