// The conditional and loop statements:
//   if     := IF condition THEN statement [ELSE statement]
//             (THEN statement: one statement or a BEGIN ... END block)
//   for    := FOR variable ":=" start (TO | DOWNTO) end DO statement
//   while  := WHILE condition DO statement
//   repeat := REPEAT list UNTIL condition
// Every branch and every loop pass runs through the statement-list runner,
// so messages are processed and an abort is seen each time. A loop clears
// the continue flag before each pass, ends at break, exit and abort, and
// clears break and continue after it.

#include "script/expression.h"
#include "script/script_error.h"
#include "script/statements.h"
#include "script/variable_access.h"

namespace osmet::script {
namespace {

// The flags a loop leaves behind: only exit (and an abort) reach further.
void EndLoop(RunFlags& flags) {
  flags.breakLoop = false;
  flags.continueLoop = false;
}

bool LoopEnds(const RunFlags& flags) { return flags.breakLoop || flags.exitRun || flags.aborted; }

// FOR bounds are taken as 32-bit integers.
std::int64_t Cut32(std::int64_t value) { return static_cast<std::int32_t>(value); }

}  // namespace

void RunIfStatement(ScriptRun& run, Range statement) {
  const ScriptProgram& program = run.Program();
  const std::uint32_t thenAt = FindWord(program, {statement.begin + 1, statement.end}, Word::Then);
  const std::uint32_t partAt = thenAt + 1;
  if (thenAt == statement.end || partAt >= statement.end || program.At(partAt).word == Word::Else) {
    FailConstruct("if");
  }
  Range thenPart{partAt, statement.end};
  Range elsePart{statement.end, statement.end};
  if (program.At(partAt).word == Word::Begin) {
    const std::uint32_t close = BlockCloser(program, partAt, statement.end, Word::End);
    if (close == kNoPartner) Fail(MsgId::ScriptEndMissing, "Block");
    thenPart.end = close + 1;
    if (thenPart.end < statement.end && program.At(thenPart.end).word == Word::Else) {
      elsePart = {thenPart.end + 1, statement.end};
    } else {
      ExpectStatementEnd(run, thenPart.end, statement.end);
    }
  } else {
    const std::uint32_t elseAt = FindElse(program, thenPart);
    thenPart.end = elseAt;
    if (elseAt < statement.end) elsePart = {elseAt + 1, statement.end};
  }

  if (EvaluateInteger(run, {statement.begin + 1, thenAt}) != 0) {
    RunStatementList(run, thenPart);
  } else if (!elsePart.Empty()) {
    RunStatementList(run, elsePart);
  }
}

void RunForStatement(ScriptRun& run, Range statement) {
  const ScriptProgram& program = run.Program();
  const std::uint32_t variableAt = statement.begin + 1;
  const std::uint32_t assignAt = variableAt + 1;
  const std::uint32_t doAt = FindWord(program, {variableAt, statement.end}, Word::Do);
  if (assignAt >= doAt || program.At(variableAt).kind != TokenKind::Identifier ||
      program.At(assignAt).word != Word::Assign) {
    FailConstruct("for");
  }
  Variable* variable = run.NamesAt(variableAt).variable;
  if (!variable || variable->readOnly || variable->value.type != ScriptType::Integer) FailConstruct("for");
  std::uint32_t boundAt = FindWord(program, {assignAt + 1, doAt}, Word::To);
  const bool upward = boundAt < doAt;
  if (!upward) boundAt = FindWord(program, {assignAt + 1, doAt}, Word::Downto);
  const Range body{doAt + 1, statement.end};
  if (boundAt == doAt || body.Empty()) FailConstruct("for");

  const std::int64_t start = EvaluateInteger(run, {assignAt + 1, boundAt});
  StoreValue(run, *variable, ScriptValue::OfInteger(start));
  const std::int64_t first = Cut32(start);
  const std::int64_t last = Cut32(EvaluateInteger(run, {boundAt + 1, doAt}));
  const std::int64_t step = upward ? 1 : -1;
  RunFlags& flags = run.Flags();
  for (std::int64_t value = first; upward ? value <= last : value >= last; value += step) {
    if (flags.aborted) break;
    flags.continueLoop = false;
    StoreValue(run, *variable, ScriptValue::OfInteger(value));
    RunStatementList(run, body);
    if (LoopEnds(flags)) break;
  }
  EndLoop(flags);
}

void RunWhileStatement(ScriptRun& run, Range statement) {
  const std::uint32_t doAt = FindWord(run.Program(), {statement.begin + 1, statement.end}, Word::Do);
  const Range condition{statement.begin + 1, doAt};
  const Range body{doAt + 1, statement.end};
  if (doAt == statement.end || body.Empty()) FailConstruct("while");
  RunFlags& flags = run.Flags();
  while (!flags.aborted) {
    flags.continueLoop = false;
    if (EvaluateInteger(run, condition) == 0) break;
    RunStatementList(run, body);
    if (LoopEnds(flags)) break;
  }
  EndLoop(flags);
}

void RunRepeatStatement(ScriptRun& run, Range statement) {
  const std::uint32_t untilAt = BlockCloser(run.Program(), statement.begin, statement.end, Word::Until);
  if (untilAt == kNoPartner) FailConstruct("repeat");
  const Range body{statement.begin + 1, untilAt};
  const Range condition{untilAt + 1, statement.end};
  RunFlags& flags = run.Flags();
  for (;;) {
    flags.continueLoop = false;
    RunStatementList(run, body);
    if (LoopEnds(flags)) break;
    if (EvaluateInteger(run, condition) != 0) break;
  }
  EndLoop(flags);
}

}  // namespace osmet::script
