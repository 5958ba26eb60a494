// Times a continuous high-speed run in the workbench window, drawing
// included, and how fast Esc stops it. A timed command-line run, not a
// Google Benchmark: the window needs its event loop.
//
// usage: gui_run_rate PROGRAM [--esc-after MS]
//   Starts the window (any Qt platform; offscreen by default) on PROGRAM in
//   a fresh program folder with the settings program's defaults, presses F9
//   and F5, and prints the blocks executed, the wall and CPU seconds and the
//   blocks per second. With --esc-after, Esc is pressed MS milliseconds into
//   the run and the time until the run has stopped is printed as well,
//   counted from the moment the key was due and from its delivery.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "base/cp932.h"
#include "gui/app/main_window.h"
#include "gui/editor/nc_editor.h"
#include "gui/run/window_run.h"
#include "options/osmet_op.h"

namespace {

// Messages go to standard error; every question is answered as a user who
// cancels, so nothing waits for a hand on the keyboard.
class PrintingUi : public osmet::Ui {
 public:
  osmet::MessageAnswer ShowMessage(osmet::MessageKind, const std::string& textSjis, osmet::MessageButtons,
                                   const std::string&) override {
    std::cerr << "message: " << osmet::cp932::ToUtf8(textSjis) << '\n';
    return osmet::MessageAnswer::Cancel;
  }
};

class NoLauncher : public osmet::ProcessLauncher {
 public:
  bool Start(const std::string&, const std::vector<std::string>&, bool) override { return false; }
};

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void Press(QWidget* target, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

// A figure with `decimals` decimals, independent of any locale.
std::string Fixed(double value, int decimals) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
  return std::string(text, end);
}

int Usage() {
  std::cerr << "usage: gui_run_rate PROGRAM [--esc-after MS]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2 && argc != 4) return Usage();
  const std::filesystem::path program = std::filesystem::absolute(argv[1]);
  int escAfter = -1;
  if (argc == 4) {
    const std::string_view value = argv[3];
    if (std::string_view(argv[2]) != "--esc-after" ||
        std::from_chars(value.data(), value.data() + value.size(), escAfter).ec != std::errc()) {
      return Usage();
    }
  }

  char folderTemplate[] = "/tmp/osmet-guirate-XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr) return 2;
  const std::filesystem::path folder = folderTemplate;
  osmet::TOsmetOp op;
  op.SetSettingsDefaults();
  op.SaveParameterFile((folder / "OsmetWin.Prm").string());

  PrintingUi ui;
  NoLauncher launcher;
  int status = 0;
  {
    osmet::OsmetMainWindow window(
        osmet::WorkbenchEnvironment{folder.string(), {program.string()}, (folder / "osmetset").string(), "/bin/true"},
        ui, launcher);
    if (window.StartUp() != osmet::OsmetMainWindow::StartOutcome::Running) return 2;
    window.resize(1280, 900);
    window.show();
    QApplication::processEvents();
    QWidget* editor = &window.Editor();
    osmet::WindowRun& run = window.Run();

    Press(editor, Qt::Key_F9);
    QElapsedTimer clock;
    qint64 escPressedAt = -1;
    if (escAfter >= 0) {
      QTimer::singleShot(escAfter, Qt::PreciseTimer, &window, [&] {
        escPressedAt = clock.nsecsElapsed();
        Press(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : editor, Qt::Key_Escape);
      });
    }
    const double cpuBefore = CpuSeconds();
    const auto stepsBefore = run.Controller().StepsExecuted();
    clock.start();
    Press(editor, Qt::Key_F5);
    while (run.Going()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 stoppedAt = clock.nsecsElapsed();
    const double cpu = CpuSeconds() - cpuBefore;
    const auto blocks = run.Controller().StepsExecuted() - stepsBefore;
    const double wall = static_cast<double>(stoppedAt) / 1e9;
    std::cout << "blocks: " << blocks << "\nwall s: " << Fixed(wall, 2) << "\ncpu s: " << Fixed(cpu, 2)
              << "\nblocks per second: " << Fixed(wall > 0 ? static_cast<double>(blocks) / wall : 0.0, 0) << '\n';
    if (escAfter >= 0) {
      if (escPressedAt < 0) {
        std::cout << "esc: the run ended before Esc was pressed\n";
        status = 1;
      } else {
        // From the moment the key was due (the event loop delivers it once
        // the current slice of blocks has yielded), and from its delivery.
        const double due = static_cast<double>(escAfter) * 1e6;
        std::cout << "esc due to stopped ms: " << Fixed((static_cast<double>(stoppedAt) - due) / 1e6, 1)
                  << "\nesc delivered to stopped ms: " << Fixed(static_cast<double>(stoppedAt - escPressedAt) / 1e6, 1)
                  << '\n';
      }
    }
  }
  std::filesystem::remove_all(folder);
  return status;
}
