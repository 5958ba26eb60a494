/*
 * Owns the name tables and the run flags, and drives each run. The constructor fills the tables
 * with the built-in constants and routines. Run clears the previous run's entries, declares the
 * host's prototype lines and the program's own names, then executes the body through a ScriptRun
 * over the shared tables and flags. Abort, Resume and the Is queries touch only the flags behind
 * state_, so those flags are the only link between them and a run. Register is the single path for
 * built-in and host variables, and it fails on a taken name.
 */
#include "script/poor_pascal.h"

#include "base/messages.h"
#include "script/builtin_routines.h"
#include "script/declaration_parser.h"
#include "script/program_body.h"
#include "script/script_error.h"
#include "script/script_run.h"
#include "script/statements.h"

namespace osmet::script {

struct TPoorPascal::State {
  RunFlags flags;
};

namespace {

// Clears the running flag however the run ends.
class RunningScope {
 public:
  // Sets running on construction and clears it in the destructor, so running is false again even
  // when an exception ends the statement list.
  explicit RunningScope(RunFlags& flags) : flags_(flags) { flags_.running = true; }
  ~RunningScope() { flags_.running = false; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;

 private:
  RunFlags& flags_;
};

}  // namespace

TPoorPascal::TPoorPascal(ScriptPlatform& platform) : platform_(platform), state_(std::make_unique<State>()) {
  Register("True", NameOrigin::BuiltIn, true, false, 0, ScriptValue::OfInteger(kTrue));
  Register("False", NameOrigin::BuiltIn, true, false, 0, ScriptValue::OfInteger(kFalse));
  Register("Nil", NameOrigin::BuiltIn, true, false, 0, ScriptValue::OfString({}));
  for (const BuiltinEntry& entry : BuiltinTable()) {
    // Each built-in declaration text is parsed like a host prototype, then marked BuiltIn so that
    // RemoveRunEntries keeps it.
    Routine routine = ParseDeclaration(entry.declaration);
    routine.origin = NameOrigin::BuiltIn;
    routine.behaviour = entry.behaviour;
    tables_.AddRoutine(std::move(routine));
  }
}

TPoorPascal::~TPoorPascal() = default;

void TPoorPascal::Run() {
  RunFlags& flags = state_->flags;
  // A call made while a run is going on returns at once without touching the flags or tables.
  if (flags.running) return;
  // Clears the aborted and paused flags left by the previous run before anything else happens.
  flags = RunFlags{};
  tables_.RemoveRunEntries();
  DeclareHostRoutines();

  const ScriptProgram program(source_);
  // Declaration faults raise before RunningScope exists, so running never becomes true for them.
  const Range body = DeclareProgram(program, tables_);
  // program is a local that run refers to; it is constructed first and so destroyed after run.
  ScriptRun run(program, tables_, flags, platform_, callbacks_, define_);
  const RunningScope running(flags);
  RunStatementList(run, body);
}

void TPoorPascal::DeclareHostRoutines() {
  for (const std::string& line : declarePrototype_) {
    if (IsBlankDeclaration(line)) continue;
    Routine routine = ParseDeclaration(line);
    // The name is copied out first because routine is moved into AddRoutine and the message still
    // needs it.
    const std::string name = routine.name;
    if (!tables_.AddRoutine(std::move(routine))) Fail(MsgId::ScriptDuplicateRoutine, name);
  }
}

std::optional<std::string> TPoorPascal::Abort() {
  RunFlags& flags = state_->flags;
  // A second request gives nothing, so repeated calls yield the message only once per run.
  if (!flags.running || flags.aborted) return std::nullopt;
  flags.paused = false;
  flags.aborted = true;
  return MessageText(MsgId::ScriptAborted);
}

bool TPoorPascal::IsRunning() const { return state_->flags.running; }
bool TPoorPascal::IsAborted() const { return state_->flags.aborted; }
bool TPoorPascal::IsPaused() const { return state_->flags.paused; }
void TPoorPascal::Resume() { state_->flags.paused = false; }

void TPoorPascal::RegisterInteger(const std::string& name, bool readOnly, bool object, std::int32_t objectIndex,
                                  std::int64_t value) {
  Register(name, NameOrigin::Host, readOnly, object, objectIndex, ScriptValue::OfInteger(value));
}

void TPoorPascal::RegisterReal(const std::string& name, bool readOnly, bool object, std::int32_t objectIndex,
                               double value) {
  Register(name, NameOrigin::Host, readOnly, object, objectIndex, ScriptValue::OfReal(value));
}

void TPoorPascal::RegisterString(const std::string& name, bool readOnly, bool object, std::int32_t objectIndex,
                                 const std::string& value) {
  Register(name, NameOrigin::Host, readOnly, object, objectIndex, ScriptValue::OfString(value));
}

void TPoorPascal::Register(const std::string& name, NameOrigin origin, bool readOnly, bool object,
                           std::int32_t objectIndex, ScriptValue value) {
  // The aggregate order follows Variable's fields: name, origin, readOnly, object, objectIndex,
  // value.
  Variable variable{name, origin, readOnly, object, objectIndex, std::move(value)};
  if (!tables_.AddVariable(std::move(variable))) Fail(MsgId::ScriptDuplicateVariable, name);
}

}  // namespace osmet::script
