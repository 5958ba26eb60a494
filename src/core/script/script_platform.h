#pragma once
// The port through which a running script reaches the desktop: letting the
// application process pending messages, sleeping, the text prompt and the
// message box, starting a program, opening a file with the desktop, and
// loading a dynamic library. The window implements it with Qt
// (gui/script/qt_script_platform), the command line with the console, the
// tests and the fuzz target with fakes.
//
// Texts of the dialogs are Shift-JIS; programs, arguments, file and library
// paths are UTF-8, as the file system takes them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "script/message_box_style.h"

namespace osmet::script {

// A program the script started. Dropping the handle leaves the program
// running.
class ScriptProcess {
 public:
  virtual ~ScriptProcess() = default;
  // The exit status once the program has ended (128 + n when it was killed
  // by signal n); nothing while it runs. Never blocks.
  virtual std::optional<std::int32_t> ExitStatus() = 0;
};

// A loaded dynamic library; dropping the handle unloads it.
class ScriptLibrary {
 public:
  virtual ~ScriptLibrary() = default;
  // The address of an exported routine, nullptr when there is none.
  virtual void* Find(const std::string& name) = 0;
};

class ScriptPlatform {
 public:
  virtual ~ScriptPlatform() = default;

  // Lets the application handle pending events (the abort command among
  // them). Called before every statement list, so it must be cheap.
  virtual void ProcessMessages() = 0;
  // Blocks for a number of milliseconds (never negative).
  virtual void Sleep(std::int64_t milliseconds) = 0;

  // The modal text prompt: the text entered, nothing when cancelled.
  virtual std::optional<std::string> InputBox(const std::string& captionSjis, const std::string& promptSjis,
                                              const std::string& defaultSjis) = 0;
  // The modal message box: the code of the button chosen (one of
  // style.buttons).
  virtual std::int32_t MessageBox(const std::string& textSjis, const std::string& captionSjis,
                                  const MessageBoxStyle& style) = 0;

  // Starts a program with an argument vector, never through a shell;
  // nullptr when it cannot be started.
  virtual std::unique_ptr<ScriptProcess> StartProcess(const std::string& program,
                                                      const std::vector<std::string>& arguments) = 0;
  // Opens a file with the application the desktop associates with it. False
  // when nothing opens it.
  virtual bool OpenWithDesktop(const std::string& path) = 0;

  // Loads a dynamic library; nullptr when it cannot be loaded.
  virtual std::unique_ptr<ScriptLibrary> LoadLibrary(const std::string& path) = 0;
};

}  // namespace osmet::script
