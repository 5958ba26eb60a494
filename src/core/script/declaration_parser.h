#pragma once
// Routine declarations, as the host's DeclarePrototype lines and the table of
// built-in routines write them (case-insensitive):
//   procedure NAME ["(" GROUPS ")"] ";" ["Index" NUMBER ";"]
//   function NAME ["(" GROUPS ")"] ":" TYPE ";" ["Index" NUMBER ";"]
// GROUPS is one or more groups separated by ";", a group one or more names
// separated by "," then ":" and a type (Integer, Real or String). NUMBER is
// decimal or "$" hex; a missing or unreadable one counts as 0.

#include <string_view>

#include "script/name_tables.h"

namespace osmet::script {

// The routine a line declares (origin Declared, no behaviour). Raises
// ScriptError: "定義エラーです" for a malformed declaration, "仮引数名の重複定義[%s]"
// for a parameter name given twice, "文法エラーです[%s]" for a bad parameter type or
// separator.
Routine ParseDeclaration(std::string_view line);

// True when the line holds no token but comments.
bool IsBlankDeclaration(std::string_view line);

}  // namespace osmet::script
