#pragma once
// The built-in routines: their declarations (the same form as the host's
// DeclarePrototype lines, with their index numbers) and their behaviours.
// A declaration without behaviour ends a call with "未宣言の組み込み関数です[%s]".

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "script/script_run.h"

namespace osmet::script {

// The arguments of one call, already evaluated in their parameter types.
struct BuiltinCall {
  ScriptRun& run;
  const ScriptArguments& arguments;

  std::int64_t Integer(std::size_t i) const { return arguments[i].value.integer; }
  double Real(std::size_t i) const { return arguments[i].value.real; }
  const std::string& Text(std::size_t i) const { return arguments[i].value.text; }
};

struct BuiltinEntry {
  std::string_view declaration;
  BuiltinBehaviour behaviour;  // nullptr: declared without behaviour
};

std::span<const BuiltinEntry> BuiltinTable();

// builtin_system.cpp: the application, waiting and the dialogs.
ScriptValue ProcessMessagesRoutine(BuiltinCall& call);
ScriptValue SleepRoutine(BuiltinCall& call);
ScriptValue PauseRoutine(BuiltinCall& call);
ScriptValue InputBoxRoutine(BuiltinCall& call);
ScriptValue MessageBoxRoutine(BuiltinCall& call);

// builtin_text.cpp: texts.
ScriptValue CopyRoutine(BuiltinCall& call);
ScriptValue DeleteRoutine(BuiltinCall& call);
ScriptValue InsertRoutine(BuiltinCall& call);
ScriptValue IntToStrRoutine(BuiltinCall& call);
ScriptValue LowerCaseRoutine(BuiltinCall& call);
ScriptValue UpperCaseRoutine(BuiltinCall& call);
ScriptValue TrimRoutine(BuiltinCall& call);
ScriptValue TrimLeftRoutine(BuiltinCall& call);
ScriptValue TrimRightRoutine(BuiltinCall& call);
ScriptValue FloatToStrRoutine(BuiltinCall& call);
ScriptValue CompareStrRoutine(BuiltinCall& call);
ScriptValue LengthRoutine(BuiltinCall& call);
ScriptValue PosRoutine(BuiltinCall& call);
ScriptValue StrToIntRoutine(BuiltinCall& call);
ScriptValue IsDefineRoutine(BuiltinCall& call);
ScriptValue StrToFloatRoutine(BuiltinCall& call);

// builtin_numbers.cpp: reals.
ScriptValue TruncRoutine(BuiltinCall& call);
ScriptValue RoundRoutine(BuiltinCall& call);
ScriptValue FracRoutine(BuiltinCall& call);
ScriptValue IntRoutine(BuiltinCall& call);

// builtin_process.cpp: other programs.
ScriptValue ExecRoutine(BuiltinCall& call);
ScriptValue ShellRoutine(BuiltinCall& call);

// library_call.cpp: library routines.
ScriptValue RegisterRoutineRoutine(BuiltinCall& call);

// CompareStr: -1, 0 or 1; the texts compared with single-byte letters folded
// first (byte order otherwise), then lower case before upper case.
std::int64_t CompareScriptText(std::string_view left, std::string_view right);

}  // namespace osmet::script
