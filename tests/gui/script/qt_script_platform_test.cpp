// The window's ScriptPlatform: the throttled event loop, Esc, the dialogs
// and programs under QProcess.

#include "gui/script/qt_script_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <filesystem>

#include "base/errors.h"
#include "base/messages.h"
#include "gui/base/key_state.h"
#include "script/poor_pascal.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

using script::MessageBoxButton;
using script::MessageBoxIcon;
using script::MessageBoxStyle;

// Runs `action` on the modal dialog the next call opens.
template <typename Dialog, typename Action>
void OnNextDialog(Action action) {
  // The zero-delay shot is queued and runs inside the modal dialog's own event loop once the
  // dialog is active. The ASSERT returns from the lambda only.
  QTimer::singleShot(0, [action] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    action(*dialog);
  });
}

// First, repeated calls deliver a queued timer event. Then two million calls in a tight loop may
// make at most elapsed/5 + 2 real event passes: 100 ms allows 22.
TEST(QtScriptPlatformTest, TheEventLoopRunsAtMostAboutEveryTenMilliseconds) {
  QtScriptPlatform platform(nullptr);
  bool delivered = false;
  QTimer::singleShot(0, [&delivered] { delivered = true; });
  QElapsedTimer clock;
  clock.start();
  while (!delivered && clock.elapsed() < 5000) platform.ProcessMessages();
  EXPECT_TRUE(delivered);

  const std::int64_t before = platform.EventPasses();
  clock.restart();
  for (int i = 0; i < 2'000'000; ++i) platform.ProcessMessages();
  const std::int64_t passes = platform.EventPasses() - before;
  // The coarse clock moves in steps of a few milliseconds.
  EXPECT_LE(passes, clock.elapsed() / 5 + 2) << clock.elapsed() << " ms";
}

TEST(QtScriptPlatformTest, EscRunsTheEscapeAction) {
  QWidget window;
  KeyStateTracker keys;
  // The key tracker gives the platform the window's key state, which ProcessMessages checks for
  // Esc.
  QtScriptPlatform platform(&window, &keys);
  int escapes = 0;
  platform.SetEscapeAction([&escapes] { ++escapes; });
  platform.ProcessMessages();
  EXPECT_EQ(escapes, 0);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&window, &press);
  // The 15 ms sleep carries the next call past the throttle interval, so it makes a real pass and
  // runs the escape action once.
  QThread::msleep(15);
  platform.ProcessMessages();
  EXPECT_EQ(escapes, 1);
}

// The timer fires only if Run processes events during the endless loop. Abort then stops the
// script and returns the ScriptAborted message.
TEST(QtScriptPlatformTest, AScriptLoopStaysAbortableThroughTheEventLoop) {
  QtScriptPlatform platform(nullptr);
  script::TPoorPascal pascal(platform);
  pascal.Source() = {"while True do begin end"};
  std::optional<std::string> message;
  QTimer::singleShot(50, [&] { message = pascal.Abort(); });
  pascal.Run();
  EXPECT_TRUE(pascal.IsAborted());
  EXPECT_EQ(message, MessageText(MsgId::ScriptAborted));
}

// CR LF in the text shows as LF in the box, No is the default button, and the answer is 7 for No
// and 4 for Retry, as checked here.
TEST(QtScriptPlatformTest, MessageBoxShowsTheButtonsAndAnswersTheChosenOne) {
  QtScriptPlatform platform(nullptr);
  const MessageBoxStyle yesNo{
      {MessageBoxButton::Yes, MessageBoxButton::No}, MessageBoxIcon::Question, MessageBoxButton::No};
  OnNextDialog<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.text(), QString("first\nsecond"));
    EXPECT_EQ(box.windowTitle(), QString("caption"));
    EXPECT_EQ(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
    box.defaultButton()->click();
  });
  EXPECT_EQ(platform.MessageBox("first\r\nsecond", "caption", yesNo), 7);

  OnNextDialog<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Retry)->click(); });
  const MessageBoxStyle retry{
      {MessageBoxButton::Retry, MessageBoxButton::Cancel}, MessageBoxIcon::Error, MessageBoxButton::Cancel};
  EXPECT_EQ(platform.MessageBox("x", "c", retry), 4);
}

// The accepted Unicode text comes back converted to the narrow byte string in the expectation. A
// rejected dialog gives nullopt.
TEST(QtScriptPlatformTest, InputBoxAnswersTheTextOrNothing) {
  QtScriptPlatform platform(nullptr);
  OnNextDialog<QInputDialog>([](QInputDialog& dialog) {
    EXPECT_EQ(dialog.textValue(), QString("default"));
    EXPECT_EQ(dialog.labelText(), QString("prompt"));
    dialog.setTextValue(QString::fromUtf8("入力"));
    dialog.accept();
  });
  EXPECT_EQ(platform.InputBox("caption", "prompt", "default"), std::optional<std::string>("\x93\xFC\x97\xCD"));
  OnNextDialog<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(platform.InputBox("caption", "prompt", "default"), std::nullopt);
}

// Polls ExitStatus every millisecond. -999 marks a 10-second timeout and is a value no case
// expects.
std::int32_t WaitFor(script::ScriptProcess& process) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (const auto status = process.ExitStatus()) return *status;
    if (clock.elapsed() > 10000) return -999;
    QThread::msleep(1);
  }
}

// Normal exits report their code as is, and deaths by signal report 128 plus the signal: 9 gives
// 137 and 15 gives 143. An unknown program or an empty name gives nullptr.
TEST(QtScriptPlatformTest, ProgramsReportTheirExitStatus) {
  QtScriptPlatform platform(nullptr);
  const struct {
    std::vector<std::string> arguments;
    std::int32_t status;
  } cases[] = {
      {{"-c", "exit 3"}, 3},
      {{"-c", "exit 0"}, 0},
      {{"-c", "kill -9 $$"}, 137},
      {{"-c", "kill -15 $$"}, 143},
  };
  for (const auto& c : cases) {
    const auto process = platform.StartProcess("sh", c.arguments);
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(WaitFor(*process), c.status) << c.arguments.back();
  }
  EXPECT_EQ(platform.StartProcess("osmet-no-such-program", {}), nullptr);
  EXPECT_EQ(platform.StartProcess("", {}), nullptr);
}

TEST(QtScriptPlatformTest, AProgramStillRunningWhenItsHandleGoesKeepsRunning) {
  QtScriptPlatform platform(nullptr);
  test::TempDir dir;
  const std::string mark = dir.File("done");
  // The returned handle is a temporary and is destroyed at once, yet the program still creates the
  // mark file.
  EXPECT_NE(platform.StartProcess("sh", {"-c", "sleep 0.1; touch '" + mark + "'"}), nullptr);
  QElapsedTimer clock;
  clock.start();
  while (!std::filesystem::exists(mark) && clock.elapsed() < 10000) {
    QCoreApplication::processEvents();
    QThread::msleep(5);
  }
  EXPECT_TRUE(std::filesystem::exists(mark));
  // Let the QProcess notice the end and delete itself.
  clock.restart();
  while (clock.elapsed() < 200) QCoreApplication::processEvents();
  // processEvents does not deliver DeferredDelete events, so they are sent explicitly and the
  // QProcess's deleteLater runs before the test ends.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace osmet
