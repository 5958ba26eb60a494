#pragma once
// Run control in the window: the workbench's run controller with the
// window's message boxes, key state, displays and live drawing, and the idle
// driver that steps a continuous run. The run reads the document's committed
// programs; the editor shows where the run is whenever the window catches up
// (after every command and driver tick, before every message box), and
// every command goes on from what the editor shows. Esc stops a run while
// the drawing is shown.

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/workbench.h"
#include "gui/base/key_state.h"
#include "gui/run/caught_up_ui.h"
#include "gui/run/qt_key_state.h"
#include "gui/run/qt_run_view.h"
#include "gui/run/run_driver.h"
#include "run/run_controller.h"
#include "sim/motion_drawing.h"

namespace osmet {

class WindowRun : public QObject {
 public:
  struct Parts {
    Workbench& bench;
    Ui& ui;
    const KeyStateTracker& keys;
    QtRunView::Parts view;
    MotionDrawing& motion;
    QWidget& drawingArea;
    // After every command and driver tick: what was drawn is shown.
    std::function<void()> afterSteps;
  };

  explicit WindowRun(Parts parts);
  ~WindowRun() override;

  // F9 and Shift+F9.
  void Rewind(RewindKind kind);
  // The other commands: Run, RunFromTop, Trace, StepOver, RunToCursor,
  // RunFromTopToCursor, Stop. A command whose pending edits the document
  // refuses does not run.
  void Do(void (RunController::*command)());

  // "ｽﾄﾚｰﾄﾊﾟｽの保存(&S)", "DNCﾊﾟｽの保存(&D)".
  void SavePaths(PathOutputTargets which);
  void SetSwitches(const RunSwitches& switches) { Controller().SetSwitches(switches); }
  void SetSpeed(DrawSpeed speed) { Controller().SetDrawSpeed(speed); }
  // The buffer strip anew, from the block the editor shows next.
  void RefreshBuffer();

  RunController& Controller() { return bench_.Run(); }
  const RunController& Controller() const { return bench_.Run(); }
  // A run is going: blocks are stepped, or a paced run waits for its timer.
  bool Going() const { return Controller().RunActive() || Controller().ContinuousRun(); }
  const QtRunView& View() const { return view_; }
  const RunDriver& Driver() const { return *driver_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AfterSteps();

  Workbench& bench_;
  QtKeyState keys_;
  QtRunView view_;
  QWidget& drawingArea_;
  std::function<void()> afterSteps_;
  Ui& windowUi_;  // core errors of the timers and keys
  CaughtUpUi ui_;
  std::unique_ptr<RunDriver> driver_;
};

}  // namespace osmet
