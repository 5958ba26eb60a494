/*
 * Parses the arguments of osmet run. The option arguments come out first, then a table of flag
 * rules maps each remaining "--" word to a setter on RunArguments, and flags that take a value
 * consume the next word. Words before a "--" that do not start with "--", and every word after it,
 * are operands, and exactly one must remain as the document. ParseView and ParseSize are shared
 * with the other drawing commands.
 */
#include "cli/run_arguments.h"

#include <array>
#include <functional>
#include <limits>
#include <string_view>
#include <tuple>
#include <utility>

#include "base/cp932.h"
#include "base/errors.h"
#include "cli/dxf_export.h"
#include "cli/option_arguments.h"
#include "options/option_text.h"
#include "options/value_text.h"

namespace osmet::cli {
namespace {

// The largest accepted width or height of --size, checked for each side separately.
constexpr std::int64_t kMaxPictureSide = 8192;
constexpr std::int64_t kMaxProgramNumber = 9999;

constexpr std::array<std::pair<std::string_view, ViewKind>, 5> kViewNames = {{
    {"xy", ViewKind::XY},
    {"yz", ViewKind::YZ},
    {"xz", ViewKind::XZ},
    {"xyz", ViewKind::XYZ},
    {"lathe", ViewKind::Lathe},
}};

// ParseInteger bounds the value to low..high, and a leading '+' is rejected here as well, so "+5"
// fails while "5" passes.
std::int64_t ParseCount(std::string_view option, std::string_view text, std::int64_t low, std::int64_t high) {
  const std::optional<std::int64_t> value = ParseInteger(text, low, high);
  if (!value || text.starts_with('+')) {
    throw UsageError(std::string(option) + " takes a whole number from " + IntegerText(low) + " to " +
                     IntegerText(high) + ", not \"" + std::string(text) + "\"");
  }
  return *value;
}

struct FlagRule {
  std::string_view name;
  bool takesValue;
  std::function<void(RunArguments&, const std::string&)> apply;
};

// Built once on the first call. Each name appears once in the table, so the order of the rules
// does not change which rule a lookup finds.
const std::vector<FlagRule>& FlagRules() {
  static const std::vector<FlagRule> flags = {
      {"--program", true,
       [](RunArguments& a, const std::string& v) {
         // Program numbers run from 1 to 9999, so the cast to int32 is exact.
         a.program = static_cast<std::int32_t>(ParseCount("--program", v, 1, kMaxProgramNumber));
       }},
      {"--lathe", false, [](RunArguments& a, const std::string&) { a.view = ViewKind::Lathe; }},
      {"--view", true, [](RunArguments& a, const std::string& v) { a.view = ParseView(v); }},
      {"--dat", true, [](RunArguments& a, const std::string& v) { a.dataFile = v; }},
      {"--skip", false, [](RunArguments& a, const std::string&) { a.blockSkip = true; }},
      {"--optional-stop", false, [](RunArguments& a, const std::string&) { a.optionalStop = true; }},
      {"--max-blocks", true,
       [](RunArguments& a, const std::string& v) {
         // The upper bound is the int64 maximum, so the value always fits the unsigned field; 0 is
         // rejected.
         a.maxBlocks =
             static_cast<std::uint64_t>(ParseCount("--max-blocks", v, 1, std::numeric_limits<std::int64_t>::max()));
       }},
      {"--vars", true, [](RunArguments& a, const std::string& v) { a.variables = ParseVariableList(v); }},
      {"--path", false, [](RunArguments& a, const std::string&) { a.pathRecords = true; }},
      {"--trace", false, [](RunArguments& a, const std::string&) { a.trace = true; }},
      {"--png", true, [](RunArguments& a, const std::string& v) { a.picture = v; }},
      {"--size", true, [](RunArguments& a, const std::string& v) { std::tie(a.width, a.height) = ParseSize(v); }},
      {"--straight-path", true, [](RunArguments& a, const std::string& v) { a.straightPath = v; }},
      {"--dnc-path", true, [](RunArguments& a, const std::string& v) { a.dncPath = v; }},
      {"--plot", true, [](RunArguments& a, const std::string& v) { a.plotFile = v; }},
      {"--dxf", true, [](RunArguments& a, const std::string& v) { a.dxfFile = DxfFileArgument(v); }},
  };
  return flags;
}

// A linear search over the table. An unknown flag gets the run usage line appended to its message.
const FlagRule& FindFlag(const std::string& arg) {
  for (const FlagRule& flag : FlagRules()) {
    if (flag.name == arg) return flag;
  }
  throw UsageError("unknown option " + arg + "\n" + UsageLine("run"));
}

}  // namespace

ViewKind ParseView(std::string_view name) {
  for (const auto& [viewName, view] : kViewNames) {
    if (viewName == name) return view;
  }
  throw UsageError("--view takes xy, yz, xz, xyz or lathe, not \"" + std::string(name) + "\"");
}

// "WxH", each side 1..8192.
std::pair<int, int> ParseSize(std::string_view text) {
  // Splits at the first lowercase 'x', so "800x600" gives 800 and 600, each side checked against
  // 1..8192.
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) throw UsageError("--size takes WxH, not \"" + std::string(text) + "\"");
  return {static_cast<int>(ParseCount("--size", text.substr(0, x), 1, kMaxPictureSide)),
          static_cast<int>(ParseCount("--size", text.substr(x + 1), 1, kMaxPictureSide))};
}

RunArguments ReadRunArguments(std::vector<std::string> args) {
  RunArguments arguments;
  arguments.op = TakeOptionArguments(args);
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // A "--" ends the flags, and every later word is an operand even when it starts with "--".
    if (args[i] == "--") {
      positional.insert(positional.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (!args[i].starts_with("--")) {
      positional.push_back(args[i]);
      continue;
    }
    const FlagRule& flag = FindFlag(args[i]);
    // A value flag as the last word has no value. Otherwise args[++i] consumes the next word, even
    // when that word starts with "--".
    if (flag.takesValue && i + 1 == args.size()) throw UsageError(args[i] + " needs a value");
    // Flags that take no value get an empty string, which their setters ignore.
    flag.apply(arguments, flag.takesValue ? args[++i] : std::string());
  }
  // Zero operands and more than one both give the run usage line.
  if (positional.size() != 1) throw UsageError(UsageLine("run"));
  arguments.document = positional[0];
  return arguments;
}

}  // namespace osmet::cli
