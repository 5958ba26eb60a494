/*
 * Turns the arguments of the script command into ScriptCommandArguments. A table maps each option
 * that takes a value to a reader, which parses the following argument into the result;
 * --show-variables is a flag, and the one remaining argument is the script file. Text from the
 * command line is converted from UTF-8 to Shift-JIS before it is stored. Names used as keys of the
 * answer and failure maps are upper-cased in ASCII. Each malformed argument ends in a UsageError
 * that names the option.
 */
#include "cli/script_arguments.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <utility>

#include "base/cp932.h"
#include "base/sjis.h"
#include "cli/cli.h"
#include "cli/commands.h"
#include "script/script_numbers.h"

namespace osmet::cli {

// The command's help text, which describes the output lines and exit codes that the console host
// and RunScript produce.
const std::string_view kScriptDetails =
    "Runs a script (Shift-JIS text; - reads standard input) with a console host, which reads no\n"
    "option (--prm and --set are checked as for every command):\n"
    "  --define WORD       a line of Define (IsDefine answers -1 for it)\n"
    "  --declare TEXT      a DeclarePrototype line: a host procedure or function\n"
    "  --const, --var      a read-only constant or a writable host variable; KIND int, real or str\n"
    "  --object            a host object with its index\n"
    "  --answer NAME=VALUE what a declared host function returns (default 0, 0.0 or '')\n"
    "  --fail NAME=CODE    the callback of NAME answers with that Err_CD (message \"host error CODE\")\n"
    "  --input TEXT        the answers of InputBox, in order (then its default)\n"
    "  --abort-after N     request the abort at the N-th message processing\n"
    "  --show-variables    after the run, one line \"NAME: TYPE = VALUE\" per script and host variable\n"
    "It prints \"call NAME INDEX (ARG, ...)\" per host routine call, \"object get NAME INDEX\" and\n"
    "\"object set NAME INDEX = VALUE\", message boxes as \"error:\", \"warning:\", \"information:\" or\n"
    "\"message:\" lines; values as integers, FloatToStr texts and Pascal literals ('AB'#$83#$41).\n"
    "Exit 0 when the script ended, 1 when an error ended it, 3 when it was aborted (--abort-after,\n"
    "SIGINT, SIGTERM; \"error: \" and the abort message are printed).\n";

namespace {

using script::ScriptType;
using script::ScriptValue;

std::pair<std::string, std::string> SplitAt(const std::string& text, char separator, const std::string& option) {
  const std::size_t at = text.find(separator);
  // A separator at position 0 means an empty left side, so "=5" is refused, while an empty right
  // side as in "X=" is accepted. The hint in the message follows the separator.
  if (at == std::string::npos || at == 0) {
    throw UsageError(option + " needs " + (separator == '=' ? "NAME=VALUE" : "KIND:NAME=VALUE") + ": " + text);
  }
  return {text.substr(0, at), text.substr(at + 1)};
}

std::int64_t ParseInteger(const std::string& text, const std::string& option) {
  const auto value = script::ReadIntegerText(text);
  // Besides ReadIntegerText's own verdict, an empty text or a text that starts with a space is
  // refused, so " 5" is a usage error.
  if (!value || text.empty() || text.front() == ' ') throw UsageError(option + ": not an integer: " + text);
  return *value;
}

// KIND:VALUE as a value of that kind; string values are taken as Shift-JIS.
ScriptValue ParseValue(const std::string& kind, const std::string& text, const std::string& option) {
  if (kind == "int") return ScriptValue::OfInteger(ParseInteger(text, option));
  if (kind == "real") {
    const auto value = script::ReadRealText(text);
    if (!value || text.empty() || text.front() == ' ') throw UsageError(option + ": not a real: " + text);
    return ScriptValue::OfReal(*value);
  }
  // A str value is taken as given, so an empty value is a valid empty string.
  if (kind == "str") return ScriptValue::OfString(cp932::FromUtf8(text));
  throw UsageError(option + ": KIND is int, real or str, not " + kind);
}

// KIND:NAME=VALUE (with @INDEX for objects).
HostName ParseHostName(const std::string& text, const std::string& option) {
  // The kind ends at the first ':' and the name at the first '=' after it, so the value may
  // contain ':' or '='. For example, "str:A=x=y" stores "x=y" under A.
  const auto [kind, rest] = SplitAt(text, ':', option);
  auto [name, value] = SplitAt(rest, '=', option);
  HostName host;
  host.name = cp932::FromUtf8(name);
  // readOnly and object follow only from the option name, so --var gives neither.
  host.readOnly = option == "--const";
  host.object = option == "--object";
  if (host.object) {
    // The last '@' splits off the index, so the value itself may contain '@': "str:O=a@b@3" keeps
    // "a@b" with index 3.
    const std::size_t at = value.rfind('@');
    if (at == std::string::npos) throw UsageError("--object needs KIND:NAME=VALUE@INDEX: " + text);
    const std::int64_t index = ParseInteger(value.substr(at + 1), option);
    // ParseInteger yields 64 bits, so an index outside the 32-bit range is refused before the
    // narrowing cast.
    if (index < INT32_MIN || index > INT32_MAX) throw UsageError("--object: index out of range: " + text);
    host.objectIndex = static_cast<std::int32_t>(index);
    // The "@INDEX" suffix is cut from the value before the value is parsed by its kind.
    value.resize(at);
  }
  host.value = ParseValue(kind, value, option);
  return host;
}

// Answer and failure names are stored upper-cased in Shift-JIS, so that a lookup by an upper-cased
// name matches them.
std::string UpperSjis(const std::string& utf8) { return sjis::UpperAscii(cp932::FromUtf8(utf8)); }

using OptionReader = std::function<void(ScriptCommandArguments&, const std::string& value, const std::string& option)>;

// Each option that takes a value, with its reader. ReadScriptCommandArguments finds an entry by
// exact name and passes it the next argument and the option name. The --const, --var and --object
// readers all use ParseHostName, which tells them apart by that name.
const std::array<std::pair<std::string_view, OptionReader>, 9> kValueOptions = {{
    {"--define", [](ScriptCommandArguments& a, const std::string& v,
                    const std::string&) { a.defines.push_back(cp932::FromUtf8(v)); }},
    {"--declare", [](ScriptCommandArguments& a, const std::string& v,
                     const std::string&) { a.declarations.push_back(cp932::FromUtf8(v)); }},
    {"--const", [](ScriptCommandArguments& a, const std::string& v,
                   const std::string& o) { a.names.push_back(ParseHostName(v, o)); }},
    {"--var", [](ScriptCommandArguments& a, const std::string& v,
                 const std::string& o) { a.names.push_back(ParseHostName(v, o)); }},
    {"--object", [](ScriptCommandArguments& a, const std::string& v,
                    const std::string& o) { a.names.push_back(ParseHostName(v, o)); }},
    {"--answer",
     [](ScriptCommandArguments& a, const std::string& v, const std::string& o) {
       const auto [name, value] = SplitAt(v, '=', o);
       // A repeated --answer for the same name replaces the earlier one, and names that differ
       // only in ASCII case share one entry.
       a.answers[UpperSjis(name)] = cp932::FromUtf8(value);
     }},
    {"--fail",
     [](ScriptCommandArguments& a, const std::string& v, const std::string& o) {
       const auto [name, code] = SplitAt(v, '=', o);
       const std::int64_t value = ParseInteger(code, o);
       // The host treats 0 as no failure, so 0 cannot be given as a failure code; the code must
       // also fit in 32 bits.
       if (value == 0 || value < INT32_MIN || value > INT32_MAX)
         throw UsageError("--fail: CODE is a non-zero 32-bit integer: " + v);
       a.failures[UpperSjis(name)] = static_cast<std::int32_t>(value);
     }},
    {"--input", [](ScriptCommandArguments& a, const std::string& v,
                   const std::string&) { a.inputs.push_back(cp932::FromUtf8(v)); }},
    {"--abort-after",
     [](ScriptCommandArguments& a, const std::string& v, const std::string& o) {
       const std::int64_t count = ParseInteger(v, o);
       if (count < 1) throw UsageError("--abort-after needs a count of 1 or more: " + v);
       // ProcessMessages counts its calls from 1 and aborts when the count equals this value.
       a.abortAfter = count;
     }},
}};

}  // namespace

ScriptCommandArguments ReadScriptCommandArguments(const std::vector<std::string>& args) {
  ScriptCommandArguments parsed;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      // Every argument after "--" is a file, even one that starts with "--".
      files.insert(files.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
      break;
    }
    if (arg == "--show-variables") {
      parsed.showVariables = true;
      continue;
    }
    const auto option = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                     [&arg](const auto& entry) { return entry.first == arg; });
    if (option != kValueOptions.end()) {
      // The value is the next argument, taken even if it starts with "--", and i moves past it.
      if (++i == args.size()) throw UsageError(arg + " needs a value");
      option->second(parsed, args[i], arg);
    } else if (arg.starts_with("--")) {
      throw UsageError("unknown option " + arg);
    } else {
      files.push_back(arg);
    }
  }
  // Exactly one file is required; none or several gives the usage line.
  if (files.size() != 1) throw UsageError(UsageLine("script"));
  parsed.file = files[0];
  return parsed;
}

}  // namespace osmet::cli
