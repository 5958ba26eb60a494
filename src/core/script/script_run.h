#pragma once
// One run of a script: the program, the name tables, the run flags, the
// platform and the host's callbacks, with the caches that spare the
// interpreter repeated work on the same piece of text (the names a token
// stands for, the statements of a list). The statement runner and the
// evaluators work on it.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/messages.h"
#include "script/name_tables.h"
#include "script/script_callbacks.h"
#include "script/script_platform.h"
#include "script/script_program.h"

namespace osmet::script {

struct RunFlags {
  bool running = false;
  bool aborted = false;
  bool paused = false;
  bool breakLoop = false;
  bool continueLoop = false;
  bool exitRun = false;

  // A statement list stops before its next statement.
  bool StopsList() const { return aborted || breakLoop || continueLoop || exitRun; }
};

// What a name stands for in each table.
struct NameBinding {
  const Routine* procedure = nullptr;
  const Routine* function = nullptr;
  Variable* variable = nullptr;
};

// Nesting of parentheses, blocks, statements and calls deeper than this ends
// the run with a syntax error instead of exhausting the stack.
inline constexpr int kMaxNesting = 256;

class ScriptRun {
 public:
  ScriptRun(const ScriptProgram& program, NameTables& tables, RunFlags& flags, ScriptPlatform& platform,
            const ScriptCallbacks& callbacks, const std::vector<std::string>& defines);

  const ScriptProgram& Program() const { return program_; }
  NameTables& Tables() { return tables_; }
  RunFlags& Flags() { return flags_; }
  ScriptPlatform& Platform() { return platform_; }
  const ScriptCallbacks& Callbacks() const { return callbacks_; }
  const std::vector<std::string>& Defines() const { return defines_; }

  // The entries the identifier at `index` names, looked up again only after
  // the tables changed.
  const NameBinding& NamesAt(std::uint32_t index) {
    NameSlot& slot = names_[index];
    if (slot.generation != tables_.Generation()) LookUp(index, slot);
    return slot.binding;
  }

  // The statements of a list: the list cut at ";" of depth 0, where BEGIN,
  // REPEAT and CASE raise the depth and END and UNTIL lower it (empty
  // statements included). The reference stays valid for the whole run.
  const std::vector<Range>& StatementsOf(Range list) {
    const ListSlot& slot = lists_[list.begin];
    if (slot.end == list.end) return *slot.statements;
    return Split(list);
  }

  // Raise ScriptError with the text of `id`, the token at `index` filling
  // its "%s".
  [[noreturn]] void FailAt(MsgId id, std::uint32_t index) const;
  // Ends the run with the host's message for a non-zero Err_CD.
  [[noreturn]] void FailHost(std::int32_t errCd) const;

  // Counts one level of nesting while it lives; at more than kMaxNesting
  // levels it raises "文法エラーです[%s]" with the token at `index`.
  class Nesting {
   public:
    Nesting(ScriptRun& run, std::uint32_t index);
    ~Nesting() { --run_.nesting_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    ScriptRun& run_;
  };

 private:
  struct NameSlot {
    std::uint32_t generation = 0;
    NameBinding binding;
  };
  // The list last split from a token on.
  struct ListSlot {
    std::uint32_t end = kNoPartner;
    const std::vector<Range>* statements = nullptr;
  };

  void LookUp(std::uint32_t index, NameSlot& slot);
  const std::vector<Range>& Split(Range list);

  const ScriptProgram& program_;
  NameTables& tables_;
  RunFlags& flags_;
  ScriptPlatform& platform_;
  const ScriptCallbacks& callbacks_;
  const std::vector<std::string>& defines_;
  std::vector<NameSlot> names_;
  std::vector<ListSlot> lists_;
  std::unordered_map<std::uint64_t, std::vector<Range>> statements_;  // by (begin, end)
  int nesting_ = 0;
};

}  // namespace osmet::script
