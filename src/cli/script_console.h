#pragma once
// The console host of `osmet script`: a ScriptPlatform without a window and
// the host callbacks, printing what the script asks of its host as lines on
// the output, answering from the command line's arguments.

#include <csignal>
#include <cstdint>
#include <deque>
#include <map>
#include <ostream>
#include <string>

#include "cli/script_arguments.h"
#include "script/poor_pascal.h"
#include "script/script_platform.h"

namespace osmet::cli {

class ConsoleScriptPlatform final : public script::ScriptPlatform {
 public:
  ConsoleScriptPlatform(const ScriptCommandArguments& arguments, std::ostream& out);

  // The interpreter to abort at the counted message processing or on SIGINT
  // and SIGTERM; set before the run.
  void Watch(script::TPoorPascal& pascal) { pascal_ = &pascal; }

  void ProcessMessages() override;
  void Sleep(std::int64_t milliseconds) override;
  std::optional<std::string> InputBox(const std::string& captionSjis, const std::string& promptSjis,
                                      const std::string& defaultSjis) override;
  std::int32_t MessageBox(const std::string& textSjis, const std::string& captionSjis,
                          const script::MessageBoxStyle& style) override;
  std::unique_ptr<script::ScriptProcess> StartProcess(const std::string& program,
                                                      const std::vector<std::string>& arguments) override;
  bool OpenWithDesktop(const std::string& path) override;
  std::unique_ptr<script::ScriptLibrary> LoadLibrary(const std::string& path) override;

 private:
  void RequestAbort();

  std::ostream& out_;
  std::optional<std::int64_t> abortAfter_;
  std::int64_t processed_ = 0;
  std::deque<std::string> inputs_;
  script::TPoorPascal* pascal_ = nullptr;
};

// Fills in the interpreter's callbacks: each call and object access prints a
// line; answers and failures come from the arguments; objects keep their
// values here as the host would.
void ConnectConsoleHost(script::TPoorPascal& pascal, const ScriptCommandArguments& arguments, std::ostream& out);

// The value as listings show it: integers in decimal, reals in the FloatToStr
// form, strings as a Pascal literal.
std::string ValueText(const script::ScriptValue& value);

// SIGINT and SIGTERM, while this lives, request the abort at the next
// message processing instead of ending the program.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  // True once, after a signal came.
  static bool TakeInterrupt();

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
};

}  // namespace osmet::cli
