#pragma once
// The arguments of `osmet script`: what the console host declares, registers
// and answers, and the script file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "script/script_value.h"

namespace osmet::cli {

// A host constant, variable or object (--const, --var, --object).
struct HostName {
  std::string name;  // Shift-JIS
  script::ScriptValue value;
  bool readOnly = false;
  bool object = false;
  std::int32_t objectIndex = 0;
};

struct ScriptCommandArguments {
  std::string file;                       // "-": standard input
  std::vector<std::string> defines;       // Shift-JIS
  std::vector<std::string> declarations;  // Shift-JIS
  std::vector<HostName> names;
  std::map<std::string, std::string> answers;    // upper-case name -> value text (Shift-JIS)
  std::map<std::string, std::int32_t> failures;  // upper-case name -> Err_CD
  std::vector<std::string> inputs;               // Shift-JIS
  std::optional<std::int64_t> abortAfter;
  bool showVariables = false;
};

// Raises UsageError for arguments it cannot read.
ScriptCommandArguments ReadScriptCommandArguments(const std::vector<std::string>& args);

}  // namespace osmet::cli
