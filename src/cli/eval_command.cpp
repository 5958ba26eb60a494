// osmet eval: evaluates one macro expression as the executing pass would,
// over a fresh machine state in which every variable is vacant except those
// given with --set, and prints the result text or the calculator's message.

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "cli/commands.h"
#include "cli/option_arguments.h"
#include "interp/calc.h"
#include "interp/persistent_store.h"

namespace osmet::cli {
namespace {

constexpr std::string_view kVacant = "vacant";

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

// A NAME of digits, with or without '#', names a variable; any other names
// an option (taken by TakeOptionArguments).
bool NamesVariable(std::string_view setting) {
  std::string_view name = setting.substr(0, setting.find('='));
  if (name.starts_with('#')) name.remove_prefix(1);
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes every "--set N=V" that names a variable out of `args`.
std::vector<Setting> TakeVariableSettings(std::vector<std::string>& args) {
  std::vector<Setting> settings;
  for (auto arg = args.begin(); arg != args.end() && *arg != "--";) {
    if (*arg == "--set" && arg + 1 != args.end() && NamesVariable(*(arg + 1))) {
      settings.push_back(ParseSetting(*(arg + 1)));
      arg = args.erase(arg, arg + 2);
    } else {
      ++arg;
    }
  }
  return settings;
}

// The one operand, the expression (Shift-JIS).
std::string ExpressionOf(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      positional.insert(positional.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (args[i].starts_with("--")) throw UsageError("unknown option " + args[i]);
    positional.push_back(args[i]);
  }
  if (positional.size() != 1) throw UsageError(UsageLine("eval"));
  return cp932::FromUtf8(positional[0]);
}

}  // namespace

int RunEval(Context& context) {
  const std::vector<Setting> settings = TakeVariableSettings(context.args);
  const TOsmetOp op = TakeOptionArguments(context.args);
  const std::string expression = ExpressionOf(context.args);

  MachineState state;
  RunFields fields;
  fields.Decimals = InterpreterDecimals(op.Options());
  PersistentStore store;
  PrintingHost host(context.err);
  TPCalc calc(state, fields, store, op.Options(), host);

  for (const Setting& setting : settings) {
    calc.SetVacantResult(setting.vacant);
    if (!calc.Assign(setting.number, kCalcExecutingMode, setting.value)) return kExitFailure;
  }
  const EvalResult result = calc.Evaluate(expression, kCalcExecutingMode);
  if (!result) return kExitFailure;
  context.out << Utf8(result.text) << '\n';
  return kExitOk;
}

}  // namespace osmet::cli
