// The built-in routines that reach the application: messages, waiting, the
// pause and the two dialogs.

#include "script/builtin_routines.h"
#include "script/run_waits.h"

namespace osmet::script {

ScriptValue ProcessMessagesRoutine(BuiltinCall& call) {
  call.run.Platform().ProcessMessages();
  return {};
}

ScriptValue SleepRoutine(BuiltinCall& call) {
  WaitMilliseconds(call.run, call.Integer(0));
  return {};
}

// Sets the paused flag, tells the host, and waits until the host clears the
// flag or the run is aborted.
ScriptValue PauseRoutine(BuiltinCall& call) {
  call.run.Flags().paused = true;
  if (call.run.Callbacks().PauseProc) call.run.Callbacks().PauseProc();
  WaitWhilePaused(call.run);
  return {};
}

ScriptValue InputBoxRoutine(BuiltinCall& call) {
  const auto entered = call.run.Platform().InputBox(call.Text(0), call.Text(1), call.Text(2));
  return ScriptValue::OfString(entered.value_or(call.Text(2)));
}

ScriptValue MessageBoxRoutine(BuiltinCall& call) {
  const MessageBoxStyle style = MessageBoxStyleOf(call.Integer(2));
  return ScriptValue::OfInteger(call.run.Platform().MessageBox(call.Text(0), call.Text(1), style));
}

}  // namespace osmet::script
