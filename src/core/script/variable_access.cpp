/*
 * Reads and writes script variables, letting the host's per-type object callbacks stand in for
 * object variables. A read starts from the stored value and passes a copy to the Get callback, so
 * the callback's answer is returned while the stored value stays as it was. A store overwrites the
 * variable, keeps its declared type, and then passes the new value to the Set callback.
 */
#include "script/variable_access.h"

namespace osmet::script {
namespace {

// Asks the host's object callback for a value or tells it one; a callback
// left empty is skipped.
template <typename Callback, typename Value>
void CallObject(ScriptRun& run, const Callback& callback, const Variable& variable, ObjectAccess access, Value& value) {
  // With no callback installed, the value the caller passed stands unchanged.
  if (!callback) return;
  std::int32_t errCd = 0;
  callback(variable.name, variable.objectIndex, access, errCd, value);
  // Only a nonzero code from a Get reaches FailHost; a code returned from a Set is dropped.
  if (access == ObjectAccess::Get && errCd != 0) run.FailHost(errCd);
}

}  // namespace

std::int64_t ReadInteger(ScriptRun& run, const Variable& variable) {
  std::int64_t value = variable.value.integer;
  if (variable.object) CallObject(run, run.Callbacks().IntObjParam, variable, ObjectAccess::Get, value);
  return value;
}

double ReadReal(ScriptRun& run, const Variable& variable) {
  double value = variable.value.real;
  if (variable.object) CallObject(run, run.Callbacks().RealObjParam, variable, ObjectAccess::Get, value);
  return value;
}

std::string ReadString(ScriptRun& run, const Variable& variable) {
  std::string value = variable.value.text;
  if (variable.object) CallObject(run, run.Callbacks().StrObjParam, variable, ObjectAccess::Get, value);
  return value;
}

void StoreValue(ScriptRun& run, Variable& variable, ScriptValue value) {
  const ScriptType type = variable.value.type;
  variable.value = std::move(value);
  // The incoming type tag is replaced by the variable's own, so a store never changes a variable's
  // type, and the switch below picks the callback by that kept type.
  variable.value.type = type;
  if (!variable.object) return;
  const ScriptCallbacks& callbacks = run.Callbacks();
  switch (type) {
    case ScriptType::Real: {
      double real = variable.value.real;
      CallObject(run, callbacks.RealObjParam, variable, ObjectAccess::Set, real);
      break;
    }
    case ScriptType::String: {
      std::string text = variable.value.text;
      CallObject(run, callbacks.StrObjParam, variable, ObjectAccess::Set, text);
      break;
    }
    // Integer and any type other than Real and String go to the integer callback.
    default: {
      std::int64_t integer = variable.value.integer;
      CallObject(run, callbacks.IntObjParam, variable, ObjectAccess::Set, integer);
      break;
    }
  }
}

}  // namespace osmet::script
