#pragma once
// A ScriptPlatform for tests: it records what the script asked of the
// desktop and answers from queues. Message processing is counted and can
// run a hook (to abort or resume the script); sleeping only adds up the
// time; programs are started for real (posix_spawnp) unless refused;
// libraries are loaded for real.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "script/dynamic_library.h"
#include "script/posix_process.h"
#include "script/script_platform.h"

namespace osmet::test {

struct AskedInput {
  std::string caption;  // Shift-JIS
  std::string prompt;
  std::string defaultText;
};

struct ShownBox {
  std::string text;  // Shift-JIS
  std::string caption;
  script::MessageBoxStyle style;
};

struct StartedProgram {
  std::string program;  // UTF-8
  std::vector<std::string> arguments;
};

class FakeScriptPlatform : public script::ScriptPlatform {
 public:
  void ProcessMessages() override {
    ++messagesProcessed;
    if (onProcessMessages) onProcessMessages(messagesProcessed);
  }
  void Sleep(std::int64_t milliseconds) override {
    sleptMs += milliseconds;
    ++sleeps;
  }

  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& defaultText) override {
    inputs.push_back({caption, prompt, defaultText});
    if (inputAnswers.empty()) return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
  }

  std::int32_t MessageBox(const std::string& text, const std::string& caption,
                          const script::MessageBoxStyle& style) override {
    boxes.push_back({text, caption, style});
    return static_cast<std::int32_t>(style.defaultButton);
  }

  std::unique_ptr<script::ScriptProcess> StartProcess(const std::string& program,
                                                      const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    if (refuseProcesses) return nullptr;
    return script::StartPosixProcess(program, arguments);
  }

  bool OpenWithDesktop(const std::string& path) override {
    openedWithDesktop.push_back(path);
    return desktopOpens;
  }

  std::unique_ptr<script::ScriptLibrary> LoadLibrary(const std::string& path) override {
    return script::OpenDynamicLibrary(path);
  }

  int messagesProcessed = 0;
  std::function<void(int count)> onProcessMessages;
  std::int64_t sleptMs = 0;
  int sleeps = 0;
  std::deque<std::optional<std::string>> inputAnswers;
  std::vector<AskedInput> inputs;
  std::vector<ShownBox> boxes;
  std::vector<StartedProgram> started;
  bool refuseProcesses = false;
  std::vector<std::string> openedWithDesktop;
  bool desktopOpens = true;
};

}  // namespace osmet::test
