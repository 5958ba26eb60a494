// The built-in routines over reals. Conversions to integers are range-checked.

#include <cmath>

#include "script/builtin_routines.h"
#include "script/script_arithmetic.h"

namespace osmet::script {

ScriptValue TruncRoutine(BuiltinCall& call) { return ScriptValue::OfInteger(TruncateReal(call.Real(0))); }

ScriptValue RoundRoutine(BuiltinCall& call) { return ScriptValue::OfInteger(RoundReal(call.Real(0))); }

ScriptValue FracRoutine(BuiltinCall& call) {
  const double x = call.Real(0);
  return ScriptValue::OfReal(x - std::trunc(x));
}

ScriptValue IntRoutine(BuiltinCall& call) { return ScriptValue::OfReal(std::trunc(call.Real(0))); }

}  // namespace osmet::script
