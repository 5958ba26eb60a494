/*
 * Takes the first --prm FILE before a "--" out of the arguments and loads that parameter file over
 * the settings defaults. It also gives the interpreter's decimals, which are 3 wherever NCDecimal
 * is not positive.
 */
#include "cli/parameter_file_option.h"

#include <algorithm>

#include "cli/cli.h"

namespace osmet::cli {
namespace {

constexpr std::int32_t kDefaultDecimals = 3;

}  // namespace

TOsmetOp TakeParameterFileOption(std::vector<std::string>& args) {
  TOsmetOp op;
  op.SetSettingsDefaults();
  const auto optionsEnd = std::find(args.begin(), args.end(), "--");
  const auto option = std::find(args.begin(), optionsEnd, "--prm");
  if (option == optionsEnd) return op;
  if (option + 1 == optionsEnd) throw UsageError("--prm needs a parameter file");
  const std::string path = *(option + 1);
  // The path is copied out first because the erase invalidates the iterators into args.
  args.erase(option, option + 2);
  if (!op.LoadParameterFile(path)) throw UsageError("no such parameter file: " + path);
  return op;
}

std::int32_t InterpreterDecimals(const OptionsBlock& options) {
  const std::int32_t decimals = options.NCDecimal();
  return decimals > 0 ? decimals : kDefaultDecimals;
}

}  // namespace osmet::cli
