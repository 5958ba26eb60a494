#include "gui/run/window_run.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextDocument>

#include "gui/editor/nc_editor.h"

namespace osmet {

WindowRun::WindowRun(Parts parts)
    : editor_(parts.editor),
      programs_(parts.document, [this] { editor_.Flush(); }),
      keys_(parts.keys),
      view_(std::move(parts.view)),
      drawingArea_(parts.drawingArea),
      afterSteps_(std::move(parts.afterSteps)),
      ui_(parts.ui, [this] { AfterSteps(); }),
      controller_({parts.ops, parts.data, editor_, programs_, ui_, keys_, view_}, parts.drawing),
      driver_(controller_, [this] { AfterSteps(); }) {
  connect(parts.view.editor.document(), &QTextDocument::contentsChanged, this, [this] { editor_.ForgetLines(); });
  connect(&view_, &QtRunView::waitTimerFired, this, [this] {
    controller_.WaitTimerFired();
    driver_.Kick();
  });
  // Nothing to continue before the first Rewind.
  view_.SetRunCommandsEnabled(controller_.RunCommandsEnabled());
  qApp->installEventFilter(this);
}

WindowRun::~WindowRun() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void WindowRun::Rewind(RewindKind kind) {
  controller_.Rewind(kind);
  AfterSteps();
}

void WindowRun::Do(void (RunController::*command)()) {
  (controller_.*command)();
  AfterSteps();
  driver_.Kick();
}

void WindowRun::SavePaths(PathOutputTargets which) {
  controller_.SavePathOutputs(which);
  AfterSteps();
}

void WindowRun::AfterSteps() {
  editor_.Flush();
  view_.Flush();
  if (afterSteps_) afterSteps_();
}

bool WindowRun::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != drawingArea_.window()) return false;
  // A paced run waits for its timer with no block active: Esc stops it too.
  if (!Going() || !drawingArea_.isVisible()) return false;
  Do(&RunController::Stop);
  return true;
}

}  // namespace osmet
