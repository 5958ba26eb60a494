#pragma once
// The "--prm FILE" option of the commands that read NC text: they work
// under the options of that parameter file, or under the settings program's
// defaults when it is not given.

#include <cstdint>
#include <string>
#include <vector>

#include "options/osmet_op.h"

namespace osmet::cli {

// Takes "--prm FILE" out of `args` (before a "--" that ends the options)
// and returns the options to work with. UsageError when FILE is missing or
// is no parameter file.
TOsmetOp TakeParameterFileOption(std::vector<std::string>& args);

// The decimals the interpreter formats values with: NCDecimal, where 0 (or
// less) is taken as 3 as the main program does.
std::int32_t InterpreterDecimals(const OptionsBlock& options);

}  // namespace osmet::cli
