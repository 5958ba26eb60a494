#pragma once
// The commands of `osmet`, one function each (see cli.cpp for the table).

#include "cli/cli.h"

namespace osmet::cli {

// Each command's arguments are in the table of cli.cpp.
int RunOptions(Context& context);
int RunFind(Context& context);
int RunList(Context& context);
int RunCheck(Context& context);
int RunTokens(Context& context);
int RunEval(Context& context);
int RunRun(Context& context);
int RunPlot(Context& context);
int RunSettings(Context& context);
int RunScript(Context& context);

// The edits and outputs of `osmet settings --help`.
extern const std::string_view kSettingsDetails;
// The options and outputs of `osmet script --help`.
extern const std::string_view kScriptDetails;

}  // namespace osmet::cli
