#pragma once
// The three evaluators of the script language and the contexts that choose
// between them. Each evaluates a whole range; a token left over after the
// expression is a syntax error. Every failure raises ScriptError.
//
// Integer context (conditions, integer assignments and parameters): the
// evaluator is chosen by the first token. A string literal, string variable
// or string function selects the string evaluator, whose text is then read
// as an integer (-1 when it is not one); a real literal, real variable or
// real function the real evaluator, whose result is truncated toward zero;
// anything else the integer evaluator. Real and string contexts use their
// own evaluator.

#include <cstdint>
#include <string>

#include "base/real.h"
#include "script/script_run.h"

namespace osmet::script {

enum class Evaluator : std::uint8_t { Integer, Real, String };

// The evaluator an integer context chooses for the range.
Evaluator EvaluatorFor(ScriptRun& run, Range range);

std::int64_t EvaluateInteger(ScriptRun& run, Range range);
Real EvaluateReal(ScriptRun& run, Range range);
std::string EvaluateString(ScriptRun& run, Range range);

// The value for a variable or parameter of `type` (a real as a double; a
// pointer as an integer).
ScriptValue EvaluateAs(ScriptRun& run, ScriptType type, Range range);

// A text read as an integer where an integer context chose the string
// evaluator, or as a real inside parentheses of a real expression: -1 when
// it is not a number.
std::int64_t StringAsInteger(const std::string& text);
Real StringAsReal(const std::string& text);

}  // namespace osmet::script
