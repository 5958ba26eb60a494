/*
 * Implements the console host of the script command. ConnectConsoleHost installs callbacks that
 * all share one ConsoleHost through a shared pointer. Each host routine call and object access
 * prints a line, failures and function answers come from the parsed arguments, and object values
 * live in the host's map. ConsoleScriptPlatform takes the window's place: message boxes become
 * lines, InputBox answers from a queue, and ProcessMessages counts its calls and aborts the
 * watched interpreter at the counted call or after a signal. The signal handler only sets a flag,
 * which TakeInterrupt reads and clears.
 */
#include "cli/script_console.h"

#include <signal.h>

#include <thread>

#include "base/cp932.h"
#include "base/sjis.h"
#include "cli/cli.h"
#include "cli/run_console_ui.h"
#include "script/dynamic_library.h"
#include "script/posix_process.h"
#include "script/script_numbers.h"

namespace osmet::cli {
namespace {

using script::MessageBoxIcon;
using script::ObjectAccess;
using script::ScriptType;
using script::ScriptValue;

// Written by the signal handler, so it is a volatile sig_atomic_t, the type a handler may store to
// under the language rules. It is cleared when a watch starts and when an interrupt is taken.
volatile std::sig_atomic_t interrupted = 0;

// Only sets the flag; the abort itself happens later, in ProcessMessages, outside the handler.
extern "C" void NoteInterrupt(int) { interrupted = 1; }

// The label of a message box by its icon: error, warning and information
// as the workbench's messages print them, any other icon as "message".
std::string MessageBoxLine(MessageBoxIcon icon, const std::string& textSjis) {
  switch (icon) {
    case MessageBoxIcon::Error:
      return ConsoleMessageLine(MessageKind::Error, textSjis);
    case MessageBoxIcon::Warning:
      return ConsoleMessageLine(MessageKind::Warning, textSjis);
    case MessageBoxIcon::Information:
      return ConsoleMessageLine(MessageKind::Information, textSjis);
    default: {
      // The question label swapped for "message"; the text is put on one line
      // as for every other message.
      constexpr std::string_view kQuestion = "question";
      // Builds the question line and drops as many leading characters as "question" has, then puts
      // "message" in their place.
      return "message" + ConsoleMessageLine(MessageKind::Question, textSjis).substr(kQuestion.size());
    }
  }
}

std::string ArgumentList(const script::ScriptArguments& arguments) {
  std::string list = "(";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) list += ", ";
    // Values are separated by ", " with none after the last, so no arguments give "()".
    list += ValueText(arguments[i].value);
  }
  return list + ")";
}

// The console's side of the host callbacks.
class ConsoleHost {
 public:
  ConsoleHost(const ScriptCommandArguments& arguments, std::ostream& out) : arguments_(arguments), out_(out) {
    for (const HostName& name : arguments.names) {
      // Only --object names get a stored value at the start. A get of any other name creates a
      // default entry through operator[].
      if (name.object) objects_[name.name] = name.value;
    }
  }

  // A host routine: the call line, then its failure code or its answer.
  std::int32_t Call(const std::string& name, std::int32_t index, const script::ScriptArguments& arguments) {
    // The failure code is looked up by the name as it is passed, and 0 means no failure.
    out_ << "call " << Utf8(name) << ' ' << index << ' ' << Utf8(ArgumentList(arguments)) << '\n';
    return FailureOf(name);
  }

  ScriptValue Answer(const std::string& name, ScriptType type) const {
    const auto found = arguments_.answers.find(name);
    // A function without an --answer answers from an empty text. The integer and real answers fall
    // back to 0 whenever the text does not read as a number.
    const std::string text = found == arguments_.answers.end() ? std::string() : found->second;
    switch (type) {
      case ScriptType::Real:
        return ScriptValue::OfReal(script::ReadRealText(text).value_or(0.0));
      case ScriptType::String:
        return ScriptValue::OfString(text);
      default:
        return ScriptValue::OfInteger(script::ReadIntegerText(text).value_or(0));
    }
  }

  // An object access: the line, then on a get the failure code and the value.
  template <typename Value>
  std::int32_t Object(const std::string& name, std::int32_t index, ObjectAccess access, Value& value,
                      ScriptValue (*wrap)(Value), Value ScriptValue::*member) {
    // A set stores the value and returns 0, without looking at --fail.
    if (access == ObjectAccess::Set) {
      const ScriptValue stored = wrap(value);
      out_ << "object set " << Utf8(name) << ' ' << index << " = " << Utf8(ValueText(stored)) << '\n';
      objects_[name] = stored;
      return 0;
    }
    out_ << "object get " << Utf8(name) << ' ' << index << '\n';
    // A get reads the field that matches the callback's type, whatever type was stored under the
    // name.
    value = objects_[name].*member;
    // Only a get can fail, and the name is upper-cased to match the keys of failures.
    return FailureOf(sjis::UpperAscii(name));
  }

 private:
  std::int32_t FailureOf(const std::string& upperName) const {
    const auto found = arguments_.failures.find(upperName);
    return found == arguments_.failures.end() ? 0 : found->second;
  }

  const ScriptCommandArguments& arguments_;
  std::ostream& out_;
  // Object values by name, seeded from --object and replaced by each set.
  std::map<std::string, ScriptValue> objects_;
};

// Plain functions that match Object's wrap parameter, one for each value type.
ScriptValue WrapInteger(std::int64_t value) { return ScriptValue::OfInteger(value); }
ScriptValue WrapReal(double value) { return ScriptValue::OfReal(value); }
ScriptValue WrapString(std::string value) { return ScriptValue::OfString(std::move(value)); }

}  // namespace

std::string ValueText(const ScriptValue& value) {
  switch (value.type) {
    case ScriptType::Real:
      // Any type other than Real and String, including Integer, prints in decimal.
      return script::FloatToStr(value.real);
    case ScriptType::String:
      return script::PascalLiteral(value.text);
    default:
      return script::IntegerToText(value.integer);
  }
}

void ConnectConsoleHost(script::TPoorPascal& pascal, const ScriptCommandArguments& arguments, std::ostream& out) {
  // Shared so that each callback lambda keeps the one host, and with it objects_, alive after this
  // function returns.
  auto host = std::make_shared<ConsoleHost>(arguments, out);
  script::ScriptCallbacks& callbacks = pascal.Callbacks();
  callbacks.ProcParam = [host](const std::string& name, std::int32_t index, const script::ScriptArguments& args,
                               std::int32_t& errCd) { errCd = host->Call(name, index, args); };
  callbacks.IntFuncParam = [host](const std::string& name, std::int32_t index, const script::ScriptArguments& args,
                                  std::int32_t& errCd, std::int64_t& result) {
    errCd = host->Call(name, index, args);
    // The answer is set even when the call returned a failure code.
    result = host->Answer(name, ScriptType::Integer).integer;
  };
  callbacks.RealFuncParam = [host](const std::string& name, std::int32_t index, const script::ScriptArguments& args,
                                   std::int32_t& errCd, double& result) {
    errCd = host->Call(name, index, args);
    result = host->Answer(name, ScriptType::Real).real;
  };
  callbacks.StrFuncParam = [host](const std::string& name, std::int32_t index, const script::ScriptArguments& args,
                                  std::int32_t& errCd, std::string& result) {
    errCd = host->Call(name, index, args);
    result = host->Answer(name, ScriptType::String).text;
  };
  callbacks.ErrorProc = [](std::int32_t code, std::string& message) {
    // Gives the message for a failure code, for example "host error 7".
    message = "host error " + script::IntegerToText(code);
  };
  callbacks.IntObjParam = [host](const std::string& name, std::int32_t index, ObjectAccess access, std::int32_t& errCd,
                                 std::int64_t& value) {
    errCd = host->Object(name, index, access, value, WrapInteger, &ScriptValue::integer);
  };
  callbacks.RealObjParam = [host](const std::string& name, std::int32_t index, ObjectAccess access, std::int32_t& errCd,
                                  double& value) {
    errCd = host->Object(name, index, access, value, WrapReal, &ScriptValue::real);
  };
  callbacks.StrObjParam = [host](const std::string& name, std::int32_t index, ObjectAccess access, std::int32_t& errCd,
                                 std::string& value) {
    errCd = host->Object(name, index, access, value, WrapString, &ScriptValue::text);
  };
}

ConsoleScriptPlatform::ConsoleScriptPlatform(const ScriptCommandArguments& arguments, std::ostream& out)
    : out_(out), abortAfter_(arguments.abortAfter), inputs_(arguments.inputs.begin(), arguments.inputs.end()) {}

void ConsoleScriptPlatform::ProcessMessages() {
  ++processed_;
  // processed_ counts from 1, so --abort-after 1 aborts at the first call, and the equality holds
  // only once. When the count matches, the || skips TakeInterrupt, so a pending signal stays for
  // the next call.
  if ((abortAfter_ && processed_ == *abortAfter_) || InterruptWatch::TakeInterrupt()) RequestAbort();
}

void ConsoleScriptPlatform::RequestAbort() {
  // Before Watch is called there is no interpreter, and an abort request does nothing.
  if (!pascal_) return;
  if (const auto message = pascal_->Abort()) out_ << ConsoleMessageLine(MessageKind::Error, *message) << '\n';
}

void ConsoleScriptPlatform::Sleep(std::int64_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::optional<std::string> ConsoleScriptPlatform::InputBox(const std::string&, const std::string&, const std::string&) {
  // Once the queue is empty, nullopt is returned for every later InputBox.
  if (inputs_.empty()) return std::nullopt;
  std::string answer = std::move(inputs_.front());
  inputs_.pop_front();
  return answer;
}

std::int32_t ConsoleScriptPlatform::MessageBox(const std::string& textSjis, const std::string&,
                                               const script::MessageBoxStyle& style) {
  out_ << MessageBoxLine(style.icon, textSjis) << '\n';
  // No one clicks a button, so the style's default button is the answer.
  return static_cast<std::int32_t>(style.defaultButton);
}

std::unique_ptr<script::ScriptProcess> ConsoleScriptPlatform::StartProcess(const std::string& program,
                                                                           const std::vector<std::string>& arguments) {
  return script::StartPosixProcess(program, arguments);
}

bool ConsoleScriptPlatform::OpenWithDesktop(const std::string& path) {
  // The desktop's opener, waited for: it hands the file on and ends.
  const auto opener = script::StartPosixProcess("xdg-open", {path});
  if (!opener) return false;
  for (;;) {
    // Polls every millisecond until the opener ends, and reports success only for exit status 0.
    if (const auto status = opener->ExitStatus()) return *status == 0;
    Sleep(1);
  }
}

std::unique_ptr<script::ScriptLibrary> ConsoleScriptPlatform::LoadLibrary(const std::string& path) {
  return script::OpenDynamicLibrary(path);
}

InterruptWatch::InterruptWatch() {
  // Clears any flag left from an earlier watch before the handler is installed.
  interrupted = 0;
  struct sigaction noting {};
  noting.sa_handler = NoteInterrupt;
  sigemptyset(&noting.sa_mask);
  // The previous actions are kept so that the destructor can restore them.
  sigaction(SIGINT, &noting, &previousInterrupt_);
  sigaction(SIGTERM, &noting, &previousTerminate_);
}

InterruptWatch::~InterruptWatch() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
}

bool InterruptWatch::TakeInterrupt() {
  if (!interrupted) return false;
  // Clearing the flag makes each signal report only once.
  interrupted = 0;
  return true;
}

}  // namespace osmet::cli
