// osmet script: runs a script with the console host and prints what it asks
// of its host, its message boxes, how it ended and, on request, its
// variables.

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "base/errors.h"
#include "cli/commands.h"
#include "cli/option_arguments.h"
#include "cli/run_console_ui.h"
#include "cli/script_arguments.h"
#include "cli/script_console.h"
#include "script/poor_pascal.h"

namespace osmet::cli {
namespace {

constexpr int kExitAborted = 3;

// The script's lines (Shift-JIS bytes as they are; CR LF or LF ends).
std::vector<std::string> ReadScriptLines(const std::string& file) {
  std::string bytes;
  if (file == "-") {
    bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError("cannot read " + file);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw UsageError("cannot read " + file);
  }
  std::vector<std::string> lines;
  std::istringstream text(bytes);
  for (std::string line; std::getline(text, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

void Register(script::TPoorPascal& pascal, const HostName& host) {
  const script::ScriptValue& value = host.value;
  switch (value.type) {
    case script::ScriptType::Real:
      pascal.RegisterReal(host.name, host.readOnly, host.object, host.objectIndex, value.real);
      break;
    case script::ScriptType::String:
      pascal.RegisterString(host.name, host.readOnly, host.object, host.objectIndex, value.text);
      break;
    default:
      pascal.RegisterInteger(host.name, host.readOnly, host.object, host.objectIndex, value.integer);
      break;
  }
}

std::string_view TypeName(script::ScriptType type) {
  switch (type) {
    case script::ScriptType::Real:
      return "Real";
    case script::ScriptType::String:
      return "String";
    default:
      return "Integer";
  }
}

void PrintVariables(std::ostream& out, const script::TPoorPascal& pascal) {
  for (const auto& [key, variable] : pascal.Variables()) {
    if (variable.origin == script::NameOrigin::BuiltIn) continue;
    out << Utf8(variable.name) << ": " << TypeName(variable.value.type) << " = " << Utf8(ValueText(variable.value))
        << '\n';
  }
}

}  // namespace

int RunScript(Context& context) {
  // The console host answers from its own arguments and reads no option;
  // --prm and --set are still checked as every command checks them.
  TakeOptionArguments(context.args);
  const ScriptCommandArguments arguments = ReadScriptCommandArguments(context.args);
  const std::vector<std::string> source = ReadScriptLines(arguments.file);

  ConsoleScriptPlatform platform(arguments, context.out);
  script::TPoorPascal pascal(platform);
  for (const HostName& host : arguments.names) Register(pascal, host);
  pascal.Define() = arguments.defines;
  pascal.DeclarePrototype() = arguments.declarations;
  pascal.Source() = source;
  ConnectConsoleHost(pascal, arguments, context.out);
  platform.Watch(pascal);

  int status = kExitOk;
  {
    const InterruptWatch interrupts;
    try {
      pascal.Run();
      if (pascal.IsAborted()) status = kExitAborted;
    } catch (const ScriptError& e) {
      context.out << ConsoleMessageLine(MessageKind::Error, e.Text()) << '\n';
      status = kExitFailure;
    }
  }
  if (arguments.showVariables) PrintVariables(context.out, pascal);
  return status;
}

}  // namespace osmet::cli
