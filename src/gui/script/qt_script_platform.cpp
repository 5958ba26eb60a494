/*
 * Connects the script runtime's host services to Qt: event pumping with an Esc hook, sleeping,
 * input and message dialogs parented to the owner widget, child programs, desktop file opening and
 * dynamic libraries. Script text comes as Sjis strings, which the qt_text helpers turn into
 * QString for the dialogs and back for the answers. A started program is wrapped in
 * QtScriptProcess, which the caller polls with ExitStatus. Dropping that wrapper hands a
 * still-running QProcess over to Qt's own cleanup. ProcessMessages keeps two counters: the time of
 * the next allowed pass and the number of passes so far.
 */
#include "gui/script/qt_script_platform.h"

#include <time.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <array>
#include <utility>

#include "gui/base/key_state.h"
#include "gui/base/qt_text.h"
#include "script/dynamic_library.h"

namespace osmet {
namespace {

using script::MessageBoxButton;
using script::MessageBoxIcon;

// Minimum gap between two event passes in ProcessMessages.
constexpr std::int64_t kEventIntervalMs = 10;
// Added to the exit code of a crashed program so that it stands apart from ordinary exit codes; a
// crash code of 9 is reported as 137.
constexpr std::int32_t kSignalBase = 128;

// A clock good to a few milliseconds that costs next to nothing to read.
std::int64_t CoarseMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The script's button codes paired with Qt's buttons; StandardButtonOf scans the table, and
// MessageBox maps Qt's answer back through the same table.
constexpr std::array<std::pair<MessageBoxButton, QMessageBox::StandardButton>, 7> kButtons = {{
    {MessageBoxButton::Ok, QMessageBox::Ok},
    {MessageBoxButton::Cancel, QMessageBox::Cancel},
    {MessageBoxButton::Abort, QMessageBox::Abort},
    {MessageBoxButton::Retry, QMessageBox::Retry},
    {MessageBoxButton::Ignore, QMessageBox::Ignore},
    {MessageBoxButton::Yes, QMessageBox::Yes},
    {MessageBoxButton::No, QMessageBox::No},
}};

// Linear lookup; a code missing from the table falls back to QMessageBox::Ok.
QMessageBox::StandardButton StandardButtonOf(MessageBoxButton button) {
  for (const auto& [code, standard] : kButtons) {
    if (code == button) return standard;
  }
  return QMessageBox::Ok;
}

// Icons with no Qt counterpart show no icon at all.
QMessageBox::Icon IconOf(MessageBoxIcon icon) {
  switch (icon) {
    case MessageBoxIcon::Error:
      return QMessageBox::Critical;
    case MessageBoxIcon::Question:
      return QMessageBox::Question;
    case MessageBoxIcon::Warning:
      return QMessageBox::Warning;
    case MessageBoxIcon::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// Converts the text and turns each CR LF pair into a single line feed, so a two-byte line end
// becomes one Qt line break.
QString DialogText(const std::string& sjis) { return QStringFromSjis(sjis).replace(QStringLiteral("\r\n"), "\n"); }

// A program under QProcess. Dropping the handle while the program runs
// leaves it running: the QProcess then lives on its own and deletes itself
// when the program ends (a QProcess destroyed earlier, with its parent or the
// application, would kill the program).
class QtScriptProcess final : public script::ScriptProcess {
 public:
  explicit QtScriptProcess(std::unique_ptr<QProcess> process) : process_(std::move(process)) {}
  ~QtScriptProcess() override {
    // A program that has already finished lets its QProcess be destroyed with the handle.
    if (process_->state() == QProcess::NotRunning) return;
    QProcess* running = process_.release();
    // deleteLater acts through the event loop, so the object goes only after finished has been
    // delivered.
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
  }
  QtScriptProcess(const QtScriptProcess&) = delete;
  QtScriptProcess& operator=(const QtScriptProcess&) = delete;

  std::optional<std::int32_t> ExitStatus() override {
    // waitForFinished(0) polls without blocking and lets QProcess pick up an end that no event
    // pass has reported yet; a program that is still running gives nullopt.
    if (process_->state() != QProcess::NotRunning && !process_->waitForFinished(0)) return std::nullopt;
    // On a crash Qt reports the number of the signal that ended the program.
    if (process_->exitStatus() == QProcess::CrashExit) return kSignalBase + process_->exitCode();
    // On a normal exit the result is the program's own exit code.
    return process_->exitCode();
  }

 private:
  std::unique_ptr<QProcess> process_;
};

}  // namespace

QtScriptPlatform::QtScriptPlatform(QWidget* owner, const KeyStateTracker* keys) : owner_(owner), keys_(keys) {}

void QtScriptPlatform::ProcessMessages() {
  // The coarse clock is cheap enough to read on every call from a tight script loop.
  const std::int64_t now = CoarseMilliseconds();
  // Example: a pass at 1000 ms sets the next one to 1010, so a call at 1005 returns at once and a
  // call at 1010 runs. The first call always runs because the next pass starts at 0.
  if (now < nextPassMs_) return;
  nextPassMs_ = now + kEventIntervalMs;
  ++eventPasses_;
  QCoreApplication::processEvents();
  // Esc is checked only on passes that ran the event loop, and the action runs only when both a
  // key tracker and an action are set.
  if (keys_ && keys_->EscHeld() && escapeAction_) escapeAction_();
}

void QtScriptPlatform::Sleep(std::int64_t milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

std::optional<std::string> QtScriptPlatform::InputBox(const std::string& captionSjis, const std::string& promptSjis,
                                                      const std::string& defaultSjis) {
  // getText reports through accepted whether OK was pressed. Cancel gives nullopt, while OK on an
  // empty field gives an empty string.
  bool accepted = false;
  const QString text = QInputDialog::getText(owner_, QStringFromSjis(captionSjis), DialogText(promptSjis),
                                             QLineEdit::Normal, QStringFromSjis(defaultSjis), &accepted);
  if (!accepted) return std::nullopt;
  return SjisFromQString(text);
}

std::int32_t QtScriptPlatform::MessageBox(const std::string& textSjis, const std::string& captionSjis,
                                          const script::MessageBoxStyle& style) {
  // The box starts with no buttons; the style's buttons are then added in the style's order.
  QMessageBox box(IconOf(style.icon), QStringFromSjis(captionSjis), DialogText(textSjis), QMessageBox::NoButton,
                  owner_);
  for (const MessageBoxButton button : style.buttons) box.addButton(StandardButtonOf(button));
  box.setDefaultButton(StandardButtonOf(style.defaultButton));
  // exec returns the StandardButton that was clicked, and it is matched back to the script's code.
  // Any answer that matches none of the style's buttons yields the default button's code.
  const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
  for (const MessageBoxButton button : style.buttons) {
    if (StandardButtonOf(button) == clicked) return static_cast<std::int32_t>(button);
  }
  return static_cast<std::int32_t>(style.defaultButton);
}

std::unique_ptr<script::ScriptProcess> QtScriptPlatform::StartProcess(const std::string& program,
                                                                      const std::vector<std::string>& arguments) {
  // An empty program name is refused before any QProcess is made.
  if (program.empty()) return nullptr;
  auto process = std::make_unique<QProcess>();
  QStringList list;
  for (const std::string& argument : arguments) list << QStringFromPath(argument);
  // The child shares this process's standard output, error and input instead of having them
  // captured.
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setInputChannelMode(QProcess::ForwardedInputChannel);
  process->start(QStringFromPath(program), list);
  // Blocks up to Qt's default wait. A program that cannot start gives null, and its QProcess is
  // destroyed here.
  if (!process->waitForStarted()) return nullptr;
  return std::make_unique<QtScriptProcess>(std::move(process));
}

bool QtScriptPlatform::OpenWithDesktop(const std::string& path) {
  // The path becomes a file URL, so the desktop opens it with the handler for its type; the result
  // says whether Qt could hand it over.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QStringFromPath(path)));
}

std::unique_ptr<script::ScriptLibrary> QtScriptPlatform::LoadLibrary(const std::string& path) {
  return script::OpenDynamicLibrary(path);
}

}  // namespace osmet
