#pragma once
// Reading and assigning variables. Reading an object asks the host for its
// value (GS_Mode 0; its answer is used, the stored value stays); assigning
// stores the value and then hands it to the host (GS_Mode 1) exactly once.

#include <cstdint>
#include <string>

#include "script/script_run.h"

namespace osmet::script {

std::int64_t ReadInteger(ScriptRun& run, const Variable& variable);
double ReadReal(ScriptRun& run, const Variable& variable);
std::string ReadString(ScriptRun& run, const Variable& variable);

// Stores a value of the variable's type.
void StoreValue(ScriptRun& run, Variable& variable, ScriptValue value);

}  // namespace osmet::script
