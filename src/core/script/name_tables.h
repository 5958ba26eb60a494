#pragma once
// The name tables of the script language: variables and constants,
// procedures, functions. Names compare without regard to case; each table is
// kept sorted by the upper-case name, which is the order listings show.
// Every change of a table counts up the generation, so that lookups cached by
// the running script know when to look again.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_value.h"

namespace osmet::script {

struct BuiltinCall;
using BuiltinBehaviour = ScriptValue (*)(BuiltinCall& call);

// Who made a name, and so how long it lives.
enum class NameOrigin : std::uint8_t {
  BuiltIn,   // created with the interpreter (True, False, Nil, the built-in routines)
  Host,      // a constant or object the host registered; lives until the host goes
  Script,    // a variable of the script's VAR section; removed when the next run starts
  Declared,  // a host routine of DeclarePrototype; removed when the next run starts
  Library,   // a routine RegisterRoutine entered; removed when the next run starts
};

constexpr bool SurvivesRuns(NameOrigin origin) { return origin == NameOrigin::BuiltIn || origin == NameOrigin::Host; }

struct Variable {
  std::string name;  // as declared
  NameOrigin origin = NameOrigin::Script;
  bool readOnly = false;
  bool object = false;  // reading asks the host, assigning tells it
  std::int32_t objectIndex = 0;
  ScriptValue value;  // value.type is the variable's type
};

struct Parameter {
  std::string name;
  ScriptType type = ScriptType::Integer;
};

struct Routine {
  std::string name;       // as declared
  std::string upperName;  // as the host is told it
  NameOrigin origin = NameOrigin::Declared;
  std::int32_t index = 0;
  std::vector<Parameter> parameters;
  bool function = false;
  ScriptType resultType = ScriptType::Integer;  // functions only
  BuiltinBehaviour behaviour = nullptr;         // built-in routines that have one
  std::string libraryFile;                      // Library routines: the file (Shift-JIS)
};

class NameTables {
 public:
  using VariableMap = std::map<std::string, Variable>;  // by upper-case name

  Variable* FindVariable(std::string_view name);
  const Routine* FindProcedure(std::string_view name) const;
  const Routine* FindFunction(std::string_view name) const;
  bool HasRoutine(std::string_view name) const { return FindProcedure(name) || FindFunction(name); }

  // Adds an entry. False (and nothing added) when the name is taken: by a
  // variable or constant for AddVariable, by a procedure or function for
  // AddRoutine.
  bool AddVariable(Variable variable);
  bool AddRoutine(Routine routine);

  // Removes everything that does not survive runs.
  void RemoveRunEntries();

  const VariableMap& Variables() const { return variables_; }
  std::uint32_t Generation() const { return generation_; }

 private:
  using RoutineMap = std::map<std::string, Routine>;

  VariableMap variables_;
  RoutineMap procedures_;
  RoutineMap functions_;
  std::uint32_t generation_ = 1;
};

}  // namespace osmet::script
