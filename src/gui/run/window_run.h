#pragma once
// Run control in the window: the controller over the window's document,
// editor and drawing, its Qt view, the key state it polls and the idle
// driver that steps a continuous run. Every command returns with the
// displays caught up and, when a run goes on, the driver stepping it. Esc
// stops a run while the drawing is shown.

#include <QObject>
#include <QWidget>
#include <functional>

#include "gui/base/key_state.h"
#include "gui/run/caught_up_ui.h"
#include "gui/run/deferred_caret_editor.h"
#include "gui/run/document_program_source.h"
#include "gui/run/qt_key_state.h"
#include "gui/run/qt_run_view.h"
#include "gui/run/run_driver.h"
#include "run/run_controller.h"

namespace osmet {

class WindowRun : public QObject {
 public:
  struct Parts {
    TOsmetOp& ops;
    PersistentStore& data;
    NcDocument& document;
    EditorPort& editor;
    Ui& ui;
    const KeyStateTracker& keys;
    QtRunView::Parts view;
    RunDrawing drawing;
    QWidget& drawingArea;
    // After every command and driver tick: what was drawn is shown.
    std::function<void()> afterSteps;
  };

  explicit WindowRun(Parts parts);
  ~WindowRun() override;

  // F9 and Shift+F9.
  void Rewind(RewindKind kind);
  // The other commands: Run, RunFromTop, Trace, StepOver, RunToCursor,
  // RunFromTopToCursor, Stop.
  void Do(void (RunController::*command)());

  // "ｽﾄﾚｰﾄﾊﾟｽの保存(&S)", "DNCﾊﾟｽの保存(&D)".
  void SavePaths(PathOutputTargets which);
  void SetSwitches(const RunSwitches& switches) { controller_.SetSwitches(switches); }
  void SetSpeed(DrawSpeed speed) { controller_.SetDrawSpeed(speed); }
  // The run takes the options again; the buffer strip is refilled (ShowBuffer
  // may just have been switched on).
  void ApplyOptions() {
    controller_.ApplyOptions();
    controller_.RefreshBuffer();
  }

  RunController& Controller() { return controller_; }
  const RunController& Controller() const { return controller_; }
  // A run is going: blocks are stepped, or a paced run waits for its timer.
  bool Going() const { return controller_.RunActive() || controller_.ContinuousRun(); }
  const QtRunView& View() const { return view_; }
  const RunDriver& Driver() const { return driver_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AfterSteps();

  DeferredCaretEditor editor_;
  DocumentProgramSource programs_;
  QtKeyState keys_;
  QtRunView view_;
  QWidget& drawingArea_;
  std::function<void()> afterSteps_;
  CaughtUpUi ui_;
  RunController controller_;
  RunDriver driver_;
};

}  // namespace osmet
