// The built-in routines that start other programs. Nothing goes through a
// shell: the program is started with an argument vector split from the
// command line (blanks separate, double quotes group).

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "base/argument_split.h"
#include "base/cp932.h"
#include "script/builtin_routines.h"
#include "script/run_waits.h"

namespace osmet::script {
namespace {

constexpr std::int64_t kWaitForExit = -1;
constexpr std::int64_t kExecNotStarted = 0;
constexpr std::int64_t kExecStarted = -1;
// The result codes of Shell.
constexpr std::int64_t kShellDone = 42;
constexpr std::int64_t kShellFileMissing = 2;
constexpr std::int64_t kShellNoApplication = 31;

std::vector<std::string> ArgumentsOf(const std::string& commandLineSjis) {
  std::vector<std::string> arguments = SplitArguments(commandLineSjis);
  for (std::string& argument : arguments) argument = cp932::ToUtf8(argument);
  return arguments;
}

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

// Exec(Path, CmdLine, Wait): 0 when the program cannot be started; with
// Wait -1 its exit status once it ended, else -1 as soon as it runs.
ScriptValue ExecRoutine(BuiltinCall& call) {
  const auto process = call.run.Platform().StartProcess(cp932::ToUtf8(call.Text(0)), ArgumentsOf(call.Text(1)));
  if (!process) return ScriptValue::OfInteger(kExecNotStarted);
  if (call.Integer(2) != kWaitForExit) return ScriptValue::OfInteger(kExecStarted);
  return ScriptValue::OfInteger(WaitForProcess(call.run, *process).value_or(kExecStarted));
}

// Shell(Path, CmdLine): an executable file is started like Exec without
// waiting, any other file is opened with the desktop.
ScriptValue ShellRoutine(BuiltinCall& call) {
  const std::filesystem::path path(cp932::ToUtf8(call.Text(0)));
  std::error_code error;
  if (path.empty() || !std::filesystem::exists(path, error)) return ScriptValue::OfInteger(kShellFileMissing);
  ScriptPlatform& platform = call.run.Platform();
  bool opened = false;
  if (IsExecutableFile(path)) {
    // A bare file name is the file in the current folder, not one on PATH.
    const std::filesystem::path program = path.has_parent_path() ? path : std::filesystem::path(".") / path;
    opened = platform.StartProcess(program.string(), ArgumentsOf(call.Text(1))) != nullptr;
  } else {
    opened = platform.OpenWithDesktop(path.string());
  }
  return ScriptValue::OfInteger(opened ? kShellDone : kShellNoApplication);
}

}  // namespace osmet::script
