/*
 * Keeps each table in an ordered map keyed by the ASCII upper-cased name, and both lookup and
 * insertion go through that same key conversion. Each successful addition, and every purge,
 * increments generation_.
 */
#include "script/name_tables.h"

#include "base/sjis.h"

namespace osmet::script {
namespace {

template <typename Map>
auto* FindIn(Map& map, std::string_view name) {
  // The lookup key is upper-cased like the stored keys, so "count" finds COUNT.
  const auto found = map.find(sjis::UpperAscii(name));
  return found == map.end() ? nullptr : &found->second;
}

template <typename Map>
void EraseRunEntries(Map& map) {
  std::erase_if(map, [](const auto& entry) { return !SurvivesRuns(entry.second.origin); });
}

}  // namespace

Variable* NameTables::FindVariable(std::string_view name) { return FindIn(variables_, name); }

const Routine* NameTables::FindProcedure(std::string_view name) const { return FindIn(procedures_, name); }

const Routine* NameTables::FindFunction(std::string_view name) const { return FindIn(functions_, name); }

bool NameTables::AddVariable(Variable variable) {
  std::string key = sjis::UpperAscii(variable.name);
  // try_emplace leaves the table, and therefore the generation, unchanged when the key already
  // exists.
  if (!variables_.try_emplace(std::move(key), std::move(variable)).second) return false;
  ++generation_;
  return true;
}

bool NameTables::AddRoutine(Routine routine) {
  // Both routine tables are checked, so a procedure and a function can never share a name.
  if (HasRoutine(routine.name)) return false;
  routine.upperName = sjis::UpperAscii(routine.name);
  RoutineMap& table = routine.function ? functions_ : procedures_;
  // The key is copied because routine, which holds upperName, is moved into the map in the same
  // call.
  std::string key = routine.upperName;
  table.emplace(std::move(key), std::move(routine));
  ++generation_;
  return true;
}

void NameTables::RemoveRunEntries() {
  EraseRunEntries(variables_);
  EraseRunEntries(procedures_);
  EraseRunEntries(functions_);
  // Counts up even when nothing was removed.
  ++generation_;
}

}  // namespace osmet::script
