/*
 * Wires the workbench's run controller to the window. The run gets a catch-up Ui, a RunDriver
 * steps it while idle, the wait timer's handler resumes it, and an application-wide event filter
 * catches Esc. Each command ends in AfterSteps, which shows the run's position in the editor,
 * flushes the status bars, then calls the window's hook.
 */
#include "gui/run/window_run.h"

#include <QApplication>
#include <QKeyEvent>

#include "gui/base/core_guard.h"

namespace osmet {

WindowRun::WindowRun(Parts parts)
    : bench_(parts.bench),
      keys_(parts.keys),
      view_(std::move(parts.view)),
      drawingArea_(parts.drawingArea),
      afterSteps_(std::move(parts.afterSteps)),
      windowUi_(parts.ui),
      ui_(parts.ui, [this] { AfterSteps(); }) {
  // MakeRun has to come first, because Controller() below reads the run it creates.
  bench_.MakeRun({ui_, keys_, view_, parts.motion});
  driver_ = std::make_unique<RunDriver>(Controller(), parts.ui, [this] { AfterSteps(); });
  connect(&view_, &QtRunView::waitTimerFired, this, [this] {
    GuardCore(windowUi_, [this] {
      Controller().WaitTimerFired();
      driver_->Kick();
    });
  });
  // Nothing to continue before the first Rewind.
  view_.SetRunCommandsEnabled(Controller().RunCommandsEnabled());
  qApp->installEventFilter(this);
}

WindowRun::~WindowRun() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void WindowRun::Rewind(RewindKind kind) {
  Controller().Rewind(kind);
  AfterSteps();
}

void WindowRun::Do(void (RunController::*command)()) {
  // If the editor's text is refused, the command is dropped with no catch-up.
  if (!bench_.RunSource().TakeFromEditor()) return;
  (Controller().*command)();
  AfterSteps();
  driver_->Kick();
}

void WindowRun::SavePaths(PathOutputTargets which) {
  Controller().SavePathOutputs(which);
  AfterSteps();
}

void WindowRun::RefreshBuffer() {
  bench_.RunSource().FollowEditor();
  Controller().RefreshBuffer();
}

void WindowRun::AfterSteps() {
  bench_.RunSource().ShowInEditor();
  view_.Flush();
  if (afterSteps_) afterSteps_();
}

bool WindowRun::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
  // Esc is swallowed only in the drawing area's window, with a run going and the drawing visible.
  // Otherwise it passes on.
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != drawingArea_.window()) return false;
  // A paced run waits for its timer with no block active: Esc stops it too.
  if (!Going() || !drawingArea_.isVisible()) return false;
  GuardCore(windowUi_, [this] { Do(&RunController::Stop); });
  return true;
}

}  // namespace osmet
