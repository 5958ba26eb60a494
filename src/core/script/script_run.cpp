/*
 * Holds the references a run shares with its caller and two caches over token ranges. names_ has
 * one slot per token, looked up again only when the name tables' generation differs from the
 * slot's. lists_ has one slot per starting token plus one, remembering the list last split from
 * there; statements_ keeps every split by (begin, end), so returned references last the whole run.
 * Nesting counts depth through the nesting_ member of the run it guards.
 */
#include "script/script_run.h"

#include "script/script_error.h"

namespace osmet::script {

ScriptRun::ScriptRun(const ScriptProgram& program, NameTables& tables, RunFlags& flags, ScriptPlatform& platform,
                     const ScriptCallbacks& callbacks, const std::vector<std::string>& defines)
    : program_(program),
      tables_(tables),
      flags_(flags),
      platform_(platform),
      callbacks_(callbacks),
      defines_(defines),
      names_(program.Size()),
      lists_(program.Size() + 1) {}

void ScriptRun::LookUp(std::uint32_t index, NameSlot& slot) {
  const std::string_view name = program_.TextAt(index);
  slot.binding = {tables_.FindProcedure(name), tables_.FindFunction(name), tables_.FindVariable(name)};
  slot.generation = tables_.Generation();
}

const std::vector<Range>& ScriptRun::Split(Range list) {
  // Begin goes in the high 32 bits and end in the low ones: {3, 10} gives 3 << 32 | 10.
  const std::uint64_t key = std::uint64_t{list.begin} << 32 | list.end;
  ListSlot& slot = lists_[list.begin];
  if (const auto found = statements_.find(key); found != statements_.end()) {
    // The slot is repointed so the next StatementsOf with this begin and end skips the map; lists
    // sharing a begin but not an end each fall back to the map.
    slot = {list.end, &found->second};
    return found->second;
  }

  std::vector<Range> statements;
  int depth = 0;
  std::uint32_t start = list.begin;
  for (std::uint32_t i = list.begin; i < list.end; ++i) {
    const Word word = program_.At(i).word;
    depth += BlockDepthChange(word);
    // Only ";" at depth 0 cuts: "BEGIN a ; b END ; c" gives two statements, "BEGIN a ; b END" and
    // "c".
    if (word == Word::Semicolon && depth == 0) {
      statements.push_back({start, i});
      start = i + 1;
    }
  }
  // The last piece is always added, so a trailing ";" leaves an empty last statement and an empty
  // list gives one empty range.
  statements.push_back({start, list.end});
  // Values of an unordered_map stay in place when it rehashes, which keeps earlier references and
  // slot pointers valid.
  const std::vector<Range>& stored = statements_.emplace(key, std::move(statements)).first->second;
  slot = {list.end, &stored};
  return stored;
}

void ScriptRun::FailAt(MsgId id, std::uint32_t index) const { Fail(id, program_.TextAt(index)); }

void ScriptRun::FailHost(std::int32_t errCd) const {
  std::string message;
  // Without an ErrorProc the error carries an empty message.
  if (callbacks_.ErrorProc) callbacks_.ErrorProc(errCd, message);
  throw ScriptError(message);
}

ScriptRun::Nesting::Nesting(ScriptRun& run, std::uint32_t index) : run_(run) {
  if (++run_.nesting_ > kMaxNesting) {
    // The count is taken back before throwing: a constructor that throws never runs its
    // destructor, so nesting_ would stay one too high.
    --run_.nesting_;
    run_.FailAt(MsgId::ScriptSyntaxError, index);
  }
}

}  // namespace osmet::script
