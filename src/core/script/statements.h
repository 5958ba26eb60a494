#pragma once
// The statement runner. A statement list is processed as follows: pending
// messages are processed first; the list is cut at ";" of depth 0 (BEGIN,
// REPEAT and CASE raise the depth, END and UNTIL lower it); the statements
// run in order, and the list stops before a statement once the run was
// aborted or a break, continue or exit is pending. Empty statements are
// skipped. Every failure raises ScriptError and ends the run.

#include "script/script_run.h"

namespace osmet::script {

void RunStatementList(ScriptRun& run, Range list);

// Statement forms, each in statements_*.cpp; `statement` starts at the
// keyword.
void RunIfStatement(ScriptRun& run, Range statement);
void RunForStatement(ScriptRun& run, Range statement);
void RunWhileStatement(ScriptRun& run, Range statement);
void RunRepeatStatement(ScriptRun& run, Range statement);
void RunCaseStatement(ScriptRun& run, Range statement);

// Helpers of the statement forms.
// The first token spelling `word` in the range, or range.end.
std::uint32_t FindWord(const ScriptProgram& program, Range range, Word word);
// The ELSE of this level in a statement: the first ELSE at block depth 0 that
// no IF before it in the range claims (an ELSE belongs to the nearest IF);
// range.end when there is none.
std::uint32_t FindElse(const ScriptProgram& program, Range range);
// The END or UNTIL closing the block word at `opener` if it lies before
// `end` and spells `closer`; kNoPartner otherwise.
std::uint32_t BlockCloser(const ScriptProgram& program, std::uint32_t opener, std::uint32_t end, Word closer);
// Nothing may follow a block's END but the end of the statement, or a "."
// that is the last token of the program. "文法エラーです[%s]" otherwise.
void ExpectStatementEnd(const ScriptRun& run, std::uint32_t pos, std::uint32_t end);
// Raise "文法エラーです[%s]" naming a construct (if, for, while, repeat).
[[noreturn]] void FailConstruct(std::string_view construct);

}  // namespace osmet::script
