#pragma once
// The options of the commands that work under the workbench's options:
// "--prm FILE" reads them from a parameter file (the settings program's
// defaults without it) and each "--set NAME=VALUE" then changes one of them
// by its name, the value as `osmet options show` prints it.

#include <cstdint>
#include <string>
#include <vector>

#include "options/osmet_op.h"

namespace osmet::cli {

inline constexpr std::string_view kOptionArgumentsUsage = "[--prm FILE] [--set NAME=VALUE]...";

// Takes "--prm FILE" and every "--set NAME=VALUE" out of `args` (before a
// "--" that ends the options) and returns the options to work with.
// UsageError when FILE is missing or is no parameter file, or for a
// setting of an unknown name or a value its option cannot hold.
TOsmetOp TakeOptionArguments(std::vector<std::string>& args);

// Changes one option by "NAME=VALUE" (UTF-8); UsageError as above.
void SetOptionArgument(TOsmetOp& op, std::string_view setting);

// The decimals the interpreter formats values with: NCDecimal, where 0 (or
// less) is taken as 3 as the main program does.
std::int32_t InterpreterDecimals(const OptionsBlock& options);

}  // namespace osmet::cli
