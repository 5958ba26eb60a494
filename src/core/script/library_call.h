#pragma once
// Routines of dynamic libraries that a script registers with RegisterRoutine
// (D, A, G, R): D the library file, A the exported routine (also its name in
// the script), G one letter per argument ("I" Integer, "R" Real, "S" String,
// "L" Pointer; any other letter Integer), R the result letter (empty: a
// procedure). Each call loads the library, calls the routine with the
// platform's standard calling convention and unloads it again:
//   I  the low 32 bits of the value
//   R  the address of the value (a double)
//   S  the address of a zero-terminated copy of the text
//   L  the address of the 64-bit value
// and reads the result: L the full 64 bits, R the floating result, S the
// returned zero-terminated text (copied before the library is unloaded; a
// null pointer gives ''), any other letter the 32-bit result zero-extended.
// Every argument is an integer or an address, so one call shape of 32
// integer-class parameters serves every routine.

#include "script/script_run.h"

namespace osmet::script {

inline constexpr std::size_t kMaxLibraryArguments = 32;

// Raises ScriptError "ライブラリを読み込めません[%s]" (the file) when the library
// cannot be loaded, "ライブラリに関数がありません[%s]" (the name) when the routine is
// missing.
ScriptValue CallLibraryRoutine(ScriptRun& run, const Routine& routine, const ScriptArguments& arguments);

}  // namespace osmet::script
