#pragma once
// The ScriptPlatform of the window: pending events are processed at most
// about every 10 ms (a coarse clock read per call), so a tight script loop
// keeps its speed while the window, the abort command and Esc stay live;
// the dialogs are QInputDialog and QMessageBox, programs run under QProcess,
// files open through QDesktopServices.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "script/script_platform.h"

namespace osmet {

class KeyStateTracker;

class QtScriptPlatform final : public script::ScriptPlatform {
 public:
  // Dialogs are modal to `owner`; `keys` (may be null) tells whether Esc is
  // held.
  explicit QtScriptPlatform(QWidget* owner, const KeyStateTracker* keys = nullptr);

  // What Esc does while a script runs (typically: abort it and show the
  // message the abort returns). Runs from ProcessMessages, never throws.
  void SetEscapeAction(std::function<void()> action) { escapeAction_ = std::move(action); }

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

  // How many times the event loop actually ran (for tests and benchmarks).
  std::int64_t EventPasses() const { return eventPasses_; }

 private:
  QPointer<QWidget> owner_;
  const KeyStateTracker* keys_;
  std::function<void()> escapeAction_;
  std::int64_t nextPassMs_ = 0;
  std::int64_t eventPasses_ = 0;
};

}  // namespace osmet
