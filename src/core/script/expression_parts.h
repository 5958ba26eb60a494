#pragma once
// What the three evaluators share: the comparison operators and the
// evaluation of a parenthesised expression.

#include "script/script_cursor.h"
#include "script/script_error.h"
#include "script/script_run.h"

namespace osmet::script {

// "=", "<>", "<", "<=", ">" and ">=".
constexpr bool IsComparison(Word op) { return op >= Word::Equal && op <= Word::GreaterEqual; }

// Whether the comparison `op` holds between two values (texts compare byte by
// byte as unsigned bytes, which is how std::string orders them).
template <typename Value>
bool ComparisonHolds(Word op, const Value& left, const Value& right) {
  switch (op) {
    case Word::Equal:
      return left == right;
    case Word::NotEqual:
      return left != right;
    case Word::Less:
      return left < right;
    case Word::LessEqual:
      return left <= right;
    case Word::Greater:
      return left > right;
    default:
      return left >= right;
  }
}

// The "(" at the cursor, the expression up to its ")" evaluated by
// `evaluate` over the range inside, one level of nesting deeper; the cursor
// moves past the ")". Raises "右括弧がありません" when the range holds no ")" for it.
template <typename Evaluate>
auto EvaluateParenthesised(ScriptRun& run, Cursor& cursor, Evaluate evaluate) {
  const std::uint32_t open = cursor.Position();
  const ScriptRun::Nesting nesting(run, open);
  const std::uint32_t close = run.Program().ClosingParenthesis(open);
  if (close == kNoPartner || close >= cursor.End()) Fail(MsgId::ScriptRightParenthesisMissing);
  cursor.MoveTo(close + 1);
  return evaluate(Range{open + 1, close});
}

}  // namespace osmet::script
