/*
 * Turns command-line options into a TOsmetOp. The settings defaults come first, then at most one
 * --prm file loads over them, then each --set is applied in the order given. Taken words are
 * erased from the vector, and scanning stops at a "--", so the words after it stay as operands.
 */
#include "cli/option_arguments.h"

#include <algorithm>

#include "base/cp932.h"
#include "base/errors.h"
#include "cli/cli.h"
#include "options/option_text.h"

namespace osmet::cli {
namespace {

constexpr std::int32_t kDefaultDecimals = 3;

// Takes every "OPTION VALUE" pair of `option` out of `args` before a "--".
std::vector<std::string> TakeValues(std::vector<std::string>& args, std::string_view option) {
  std::vector<std::string> values;
  for (auto arg = args.begin(); arg != args.end() && *arg != "--";) {
    if (*arg != option) {
      ++arg;
      continue;
    }
    // A "--" right after the option marks the end of the options, not a value, so the value counts
    // as missing.
    if (arg + 1 == args.end() || *(arg + 1) == "--") throw UsageError(std::string(option) + " needs a value");
    values.push_back(*(arg + 1));
    arg = args.erase(arg, arg + 2);
  }
  return values;
}

}  // namespace

void SetOptionArgument(TOsmetOp& op, std::string_view setting) {
  const std::size_t equals = setting.find('=');
  // equals == 0 rejects an empty name such as "=5"; an empty value after the '=' is passed on.
  if (equals == std::string_view::npos || equals == 0) {
    throw UsageError("--set takes NAME=VALUE, not \"" + std::string(setting) + "\"");
  }
  try {
    // The name is passed on as given in UTF-8, while the value is converted to Shift-JIS; any
    // ConversionError from here becomes a UsageError quoting the whole setting.
    SetOptionFromText(op, setting.substr(0, equals), cp932::FromUtf8(setting.substr(equals + 1)));
  } catch (const ConversionError& error) {
    throw UsageError("--set " + std::string(setting) + ": " + cp932::ToUtf8(error.Text()));
  }
}

TOsmetOp TakeOptionArguments(std::vector<std::string>& args) {
  TOsmetOp op;
  op.SetSettingsDefaults();
  const std::vector<std::string> files = TakeValues(args, "--prm");
  if (files.size() > 1) throw UsageError("--prm may be given once");
  if (!files.empty() && !op.LoadParameterFile(files[0])) throw UsageError("no such parameter file: " + files[0]);
  for (const std::string& setting : TakeValues(args, "--set")) SetOptionArgument(op, setting);
  return op;
}

std::int32_t InterpreterDecimals(const OptionsBlock& options) {
  const std::int32_t decimals = options.NCDecimal();
  // For example, NCDecimal 4 gives 4, while 0 or -1 gives 3.
  return decimals > 0 ? decimals : kDefaultDecimals;
}

}  // namespace osmet::cli
