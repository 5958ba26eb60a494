#pragma once
// Calling a routine from a statement or an expression. The argument texts
// are cut at "," and ")" of parenthesis depth 0 and each is evaluated in the
// type of its formal parameter; a routine without parameters is called by
// its bare name. Built-in routines run their behaviour, library routines are
// called in their library, every other routine is the host's: its callback
// gets the upper-case name, the index and the arguments.

#include "script/script_cursor.h"
#include "script/script_run.h"

namespace osmet::script {

// Calls `routine`, whose name the cursor shows; the cursor moves past the
// name and the argument list. Raises ScriptError: "文法エラーです[%s]" when "(",
// "," or ")" is missing, "未宣言の組み込み関数です[%s]" or "未宣言の組み込み手続きです[%s]"
// for a built-in without behaviour, the host's message for a non-zero
// Err_CD, and whatever the arguments or the routine raise.
ScriptValue CallRoutine(ScriptRun& run, const Routine& routine, Cursor& cursor);

}  // namespace osmet::script
