#pragma once
// A started workbench window on a document of one test, for the tests of
// running programs and of the drawing: the options are the settings
// program's defaults with the changes a test asks for, keys go through the
// application as the window system delivers them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>

#include "gui/app/drawing_box.h"
#include "gui/app/main_window.h"
#include "gui/editor/nc_editor.h"
#include "gui/gui_events.h"
#include "gui/run/window_run.h"
#include "options/osmet_op.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet::test {

class NoLauncher : public ProcessLauncher {
 public:
  bool Start(const std::string&, const std::vector<std::string>&, bool) override { return false; }
};

class RunWindowTest : public ::testing::Test {
 protected:
  // Writes the parameter file, the document "run.ncd" (lines joined with
  // CR LF) and starts the window on it. The axes indicator is white, so
  // that the first cutting colour (red) is the path's alone.
  void Start(const std::vector<std::string>& lines, const std::function<void(OptionsBlock&)>& change = {}) {
    TOsmetOp op;
    op.SetSettingsDefaults();
    op.Options().SetColor_Axis(0x00FFFFFF);
    if (change) change(op.Options());
    op.SaveParameterFile(dir_.File("OsmetWin.Prm"));
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const std::string document = dir_.Write("run.ncd", text);
    window_ = std::make_unique<OsmetMainWindow>(
        WorkbenchEnvironment{dir_.Path(), {document}, dir_.File("osmetset"), "/bin/true"}, ui_, launcher_);
    ASSERT_EQ(window_->StartUp(), OsmetMainWindow::StartOutcome::Running);
    window_->show();
    QApplication::processEvents();
  }

  OsmetMainWindow& Window() { return *window_; }
  NcEditor& Editor() { return window_->Editor(); }
  RunController& Controller() { return window_->Run().Controller(); }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { PressKey(&Editor(), key, modifiers); }

  // Lets the event loop run the program until it comes to rest; false when
  // it was still going after `limitMs`.
  bool RunToRest(int limitMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (window_->Run().Going()) {
      if (clock.elapsed() > limitMs) return false;
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
  }
  void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 5);
  }

  // Pixels of the picture in a colour of the options (0x00BBGGRR).
  int PixelsOf(Colour colour) {
    const QRgb wanted = qRgb(static_cast<int>(colour & 0xFF), static_cast<int>(colour >> 8 & 0xFF),
                             static_cast<int>(colour >> 16 & 0xFF));
    const QImage& image = window_->Drawing().Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted ? 1 : 0;
    }
    return count;
  }
  int CutPixels() { return PixelsOf(Window().Options().Options().Color_Cut1()); }

  TempDir dir_;
  FakeUi ui_;
  NoLauncher launcher_;
  std::unique_ptr<OsmetMainWindow> window_;
};

}  // namespace osmet::test
