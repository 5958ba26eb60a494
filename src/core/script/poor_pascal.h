#pragma once
// TPoorPascal: the script language interpreter as a component a host uses.
// The host sets Define (lines of define words), Source (the script's lines)
// and DeclarePrototype (one host routine declaration a line), fills in the
// callbacks it answers, registers its constants and objects, and runs.
//
// Each run removes the previous run's variables, declarations and library
// routines (the built-in entries and the host's registrations stay), reads
// DeclarePrototype again and executes Source. The interpreter works on the
// text: a statement's faults show only when the statement runs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/name_tables.h"
#include "script/script_callbacks.h"
#include "script/script_platform.h"
#include "script/script_value.h"

namespace osmet::script {

class TPoorPascal {
 public:
  // Creates the interpreter with the built-in constants True, False and Nil
  // and the built-in routines. The platform must outlive it.
  explicit TPoorPascal(ScriptPlatform& platform);
  ~TPoorPascal();
  TPoorPascal(const TPoorPascal&) = delete;
  TPoorPascal& operator=(const TPoorPascal&) = delete;

  // Properties. Texts are Shift-JIS.
  std::vector<std::string>& Define() { return define_; }
  std::vector<std::string>& Source() { return source_; }
  std::vector<std::string>& DeclarePrototype() { return declarePrototype_; }
  ScriptCallbacks& Callbacks() { return callbacks_; }

  // Runs Source to its end, EXIT at the outer level or an abort. Raises
  // ScriptError with the message of the fault that ended it. Does nothing
  // while a run is going on.
  void Run();

  // Asks a running script to stop: clears the paused flag and sets the
  // aborted flag; the run then ends, without an error, at its next check.
  // Returns the message for the caller to show ("実行を中断しました"), nothing
  // when no script is running or its abort is already on the way (so a key
  // held down shows the message once). Never raises.
  std::optional<std::string> Abort();

  bool IsRunning() const;
  bool IsAborted() const;  // the last run was aborted
  bool IsPaused() const;
  // Lets a paused script go on.
  void Resume();

  // Registers a host constant (read-only) or variable, plain or as an
  // object. Raises ScriptError "変数/定数名の重複定義[%s]" for a name taken.
  void RegisterInteger(const std::string& name, bool readOnly, bool object, std::int32_t objectIndex,
                       std::int64_t value);
  void RegisterReal(const std::string& name, bool readOnly, bool object, std::int32_t objectIndex, double value);
  void RegisterString(const std::string& name, bool readOnly, bool object, std::int32_t objectIndex,
                      const std::string& value);

  // The variables and constants, in table order.
  const NameTables::VariableMap& Variables() const { return tables_.Variables(); }

 private:
  struct State;

  void Register(const std::string& name, NameOrigin origin, bool readOnly, bool object, std::int32_t objectIndex,
                ScriptValue value);
  void DeclareHostRoutines();

  ScriptPlatform& platform_;
  std::vector<std::string> define_;
  std::vector<std::string> source_;
  std::vector<std::string> declarePrototype_;
  ScriptCallbacks callbacks_;
  NameTables tables_;
  std::unique_ptr<State> state_;
};

}  // namespace osmet::script
