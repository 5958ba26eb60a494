// osmet eval: evaluates one macro expression as the executing pass would,
// over a fresh machine state in which every variable is vacant except those
// given with --set, and prints the result text or the calculator's message.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "cli/commands.h"
#include "cli/parameter_file_option.h"
#include "interp/calc.h"
#include "interp/persistent_store.h"

namespace osmet::cli {
namespace {

constexpr std::string_view kUsage = "usage: osmet eval [--set N=V]... [--prm FILE] [--] EXPR";
constexpr std::string_view kVacant = "vacant";
constexpr std::int32_t kDefaultDecimals = 3;  // NCDecimal 0 means 3

// Prints the interpreter's messages as they come.
class PrintingHost : public NullInterpreterHost {
 public:
  explicit PrintingHost(std::ostream& err) : err_(err) {}
  void ShowError(const InterpreterMessage& message) override { err_ << "error: " << Utf8(message.textSjis) << '\n'; }

 private:
  std::ostream& err_;
};

struct Setting {
  std::int32_t number = 0;
  Real value = 0;
  bool vacant = false;
};

// "N=V" or "#N=V": V a number or "vacant".
Setting ParseSetting(std::string_view text) {
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) throw UsageError("--set needs N=V: " + std::string(text));
  std::string_view number = text.substr(0, equals);
  if (number.starts_with('#')) number.remove_prefix(1);
  const std::string_view value = text.substr(equals + 1);

  Setting setting;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), setting.number);
  if (ec != std::errc() || end != number.data() + number.size() || number.empty()) {
    throw UsageError("not a variable number: " + std::string(number));
  }
  if (value == kVacant) {
    setting.vacant = true;
    return setting;
  }
  LeadingNumber read;
  try {
    read = ParseLeadingNumber(value);
  } catch (const ConversionError&) {
    read = {};  // a sign alone, or beyond the range of a real
  }
  if (read.next != value.size() + 1 || value.starts_with(' ')) {
    throw UsageError("not a number or \"vacant\": " + std::string(value));
  }
  setting.value = read.value;
  return setting;
}

struct EvalArguments {
  std::vector<Setting> settings;
  std::string expression;  // Shift-JIS
};

EvalArguments ParseArguments(const std::vector<std::string>& args) {
  EvalArguments parsed;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      positional.insert(positional.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (args[i] == "--set") {
      if (++i == args.size()) throw UsageError("--set needs N=V");
      parsed.settings.push_back(ParseSetting(args[i]));
    } else if (args[i].starts_with("--")) {
      throw UsageError("unknown option " + args[i]);
    } else {
      positional.push_back(args[i]);
    }
  }
  if (positional.size() != 1) throw UsageError(std::string(kUsage));
  parsed.expression = cp932::FromUtf8(positional[0]);
  return parsed;
}

}  // namespace

int RunEval(Context& context) {
  const TOsmetOp op = TakeParameterFileOption(context.args);
  const EvalArguments arguments = ParseArguments(context.args);

  MachineState state;
  RunFields fields;
  const std::int32_t ncDecimal = op.Options().NCDecimal();
  fields.Decimals = ncDecimal > 0 ? ncDecimal : kDefaultDecimals;
  PersistentStore store;
  PrintingHost host(context.err);
  TPCalc calc(state, fields, store, op.Options(), host);

  for (const Setting& setting : arguments.settings) {
    calc.SetVacantResult(setting.vacant);
    if (!calc.Assign(setting.number, kCalcExecutingMode, setting.value)) return kExitFailure;
  }
  const EvalResult result = calc.Evaluate(arguments.expression, kCalcExecutingMode);
  if (!result) return kExitFailure;
  context.out << Utf8(result.text) << '\n';
  return kExitOk;
}

}  // namespace osmet::cli
