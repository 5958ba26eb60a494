// Statement lists and the simple statements:
//   statement := procedure call | function call (result dropped)
//              | variable ":=" expression | BEGIN list END
//              | BREAK | CONTINUE | EXIT | if | for | while | repeat | case

#include "script/statements.h"

#include <array>
#include <utility>

#include "script/expression.h"
#include "script/routine_call.h"
#include "script/script_cursor.h"
#include "script/script_error.h"
#include "script/variable_access.h"

namespace osmet::script {
namespace {

using StatementForm = void (*)(ScriptRun& run, Range statement);

// A routine called as a statement; nothing may follow its arguments.
void RunCall(ScriptRun& run, const Routine& routine, Range statement) {
  // Whatever CallRoutine leaves unread on the cursor makes the statement a syntax error.
  Cursor cursor(run.Program(), statement);
  CallRoutine(run, routine, cursor);
  if (!cursor.AtEnd()) Fail(MsgId::ScriptSyntaxError, cursor.Text());
}

// variable ":=" expression, evaluated in the variable's type.
void RunAssignment(ScriptRun& run, Variable& variable, Range statement) {
  // The read-only check comes before ":=" is parsed, and the error names the variable.
  if (variable.readOnly) run.FailAt(MsgId::ScriptReadOnlyAssignment, statement.begin);
  // The cursor starts after the variable name, where ":=" must stand.
  Cursor cursor(run.Program(), {statement.begin + 1, statement.end});
  if (!cursor.Accept(Word::Assign)) Fail(MsgId::ScriptSyntaxError, cursor.Text());
  const Range expression = cursor.Rest();
  // A plain integer variable takes the integer result directly; every other variable goes through
  // EvaluateAs in its type and StoreValue.
  if (variable.value.type == ScriptType::Integer && !variable.object) {
    variable.value.integer = EvaluateInteger(run, expression);
    return;
  }
  StoreValue(run, variable, EvaluateAs(run, variable.value.type, expression));
}

// BEGIN list END
void RunBlock(ScriptRun& run, Range statement) {
  // The END must be the BEGIN's own partner and lie inside this statement; a CASE's END or an
  // UNTIL does not close it.
  const std::uint32_t close = BlockCloser(run.Program(), statement.begin, statement.end, Word::End);
  if (close == kNoPartner) Fail(MsgId::ScriptEndMissing, "Block");
  ExpectStatementEnd(run, close + 1, statement.end);
  RunStatementList(run, {statement.begin + 1, close});
}

// BREAK, CONTINUE and EXIT stand alone.
template <bool RunFlags::*flag>
void RunJump(ScriptRun& run, Range statement) {
  // Any token after BREAK, CONTINUE or EXIT is a syntax error, e.g. "BREAK x".
  if (statement.begin + 1 < statement.end) run.FailAt(MsgId::ScriptSyntaxError, statement.begin + 1);
  // Only the flag is set; lists already running stop at their next statement through StopsList.
  run.Flags().*flag = true;
}

constexpr std::array<std::pair<Word, StatementForm>, 9> kKeywordStatements = {{
    {Word::Begin, RunBlock},
    {Word::Break, RunJump<&RunFlags::breakLoop>},
    {Word::Continue, RunJump<&RunFlags::continueLoop>},
    {Word::Exit, RunJump<&RunFlags::exitRun>},
    {Word::If, RunIfStatement},
    {Word::For, RunForStatement},
    {Word::While, RunWhileStatement},
    {Word::Repeat, RunRepeatStatement},
    {Word::Case, RunCaseStatement},
}};

void RunStatement(ScriptRun& run, Range statement) {
  const Token& first = run.Program().At(statement.begin);
  // Keywords are Identifier tokens too, so any statement that starts with a symbol or literal
  // fails here.
  if (first.kind != TokenKind::Identifier) run.FailAt(MsgId::ScriptSyntaxError, statement.begin);
  const NameBinding& names = run.NamesAt(statement.begin);
  // The name tables are tried before the keywords, in the order procedure, function, variable, so
  // an entry spelled like a keyword wins.
  if (names.procedure) return RunCall(run, *names.procedure, statement);
  if (names.function) return RunCall(run, *names.function, statement);
  if (names.variable) return RunAssignment(run, *names.variable, statement);
  for (const auto& [word, form] : kKeywordStatements) {
    if (word == first.word) return form(run, statement);
  }
  run.FailAt(MsgId::ScriptSyntaxError, statement.begin);
}

}  // namespace

void RunStatementList(ScriptRun& run, Range list) {
  // Each list counts one nesting level, so BEGIN blocks nested more than kMaxNesting deep end the
  // run.
  const ScriptRun::Nesting nesting(run, list.begin);
  // Messages are processed once when a list starts, not before each of its statements.
  run.Platform().ProcessMessages();
  for (const Range& statement : run.StatementsOf(list)) {
    // The flags are shared, so a pending break, continue or exit stops this list and every
    // enclosing list at its next statement.
    if (run.Flags().StopsList()) return;
    if (!statement.Empty()) RunStatement(run, statement);
  }
}

// No depth is counted: the first `word` anywhere in the range wins, even inside a nested block.
std::uint32_t FindWord(const ScriptProgram& program, Range range, Word word) {
  for (std::uint32_t i = range.begin; i < range.end; ++i) {
    if (program.At(i).word == word) return i;
  }
  return range.end;
}

std::uint32_t FindElse(const ScriptProgram& program, Range range) {
  int depth = 0;
  int pendingIfs = 0;
  for (std::uint32_t i = range.begin; i < range.end; ++i) {
    const Word word = program.At(i).word;
    depth += BlockDepthChange(word);
    // Tokens inside nested blocks take no part; the block word that opens a block raises the depth
    // before this test and is skipped, while its closer is counted.
    if (depth != 0) continue;
    if (word == Word::If) ++pendingIfs;
    // The count is tested before it drops: in "IF b THEN x ELSE y ELSE z" the first ELSE goes to
    // the inner IF (1 becomes 0), and the second is returned.
    if (word == Word::Else && pendingIfs-- == 0) return i;
  }
  return range.end;
}

std::uint32_t BlockCloser(const ScriptProgram& program, std::uint32_t opener, std::uint32_t end, Word closer) {
  const std::uint32_t close = program.ClosingBlock(opener);
  // The partner must lie before `end` and spell `closer`: a REPEAT paired with an END is rejected.
  if (close == kNoPartner || close >= end || program.At(close).word != closer) return kNoPartner;
  return close;
}

void ExpectStatementEnd(const ScriptRun& run, std::uint32_t pos, std::uint32_t end) {
  if (pos >= end) return;
  const ScriptProgram& program = run.Program();
  // A "." is allowed only as the last token of the whole program and of the statement, as in a
  // final "BEGIN x END.".
  if (program.At(pos).word == Word::Dot && pos + 1 == end && program.IsLast(pos)) return;
  run.FailAt(MsgId::ScriptSyntaxError, pos);
}

void FailConstruct(std::string_view construct) { Fail(MsgId::ScriptSyntaxError, construct); }

}  // namespace osmet::script
