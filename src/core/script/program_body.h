#pragma once
// The outer form of a script. A text that begins with VAR declares variables
// up to the first BEGIN:
//   VAR (name ("," name)* ":" type ";")* BEGIN list END ["."]
// and its body is the list between that BEGIN and the last END of the text;
// nothing but a "." may follow that END. Any other text is its own body (so
// both begin ... end. and a bare list of statements run).

#include "script/name_tables.h"
#include "script/script_program.h"

namespace osmet::script {

// Declares the VAR section's variables (integers and reals 0, strings empty)
// and returns the body. Raises ScriptError: "変数/定数名の重複定義[%s]" for a name
// taken, "文法エラーです[%s]" for a malformed declaration or text after the last
// END, "endがありません[Block]" when the block or its END is missing.
Range DeclareProgram(const ScriptProgram& program, NameTables& tables);

}  // namespace osmet::script
