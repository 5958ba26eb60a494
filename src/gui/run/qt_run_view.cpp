#include "gui/run/qt_run_view.h"

#include <string_view>

#include "gui/app/buffer_strip.h"
#include "gui/app/command_actions.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/editor_gate.h"
#include "gui/app/function_bar.h"
#include "gui/editor/nc_editor.h"

namespace osmet {
namespace {

// The items that continue a run from where it stands.
constexpr std::string_view kRunItems[] = {"DrawStart", "DrawStep", "DrawTrace", "DrawToCursor"};

}  // namespace

QtRunView::QtRunView(Parts parts, QObject* parent) : QObject(parent), parts_(std::move(parts)) {
  waitTimer_.setSingleShot(true);
  connect(&waitTimer_, &QTimer::timeout, this, &QtRunView::waitTimerFired);
}

QtRunView::~QtRunView() {
  HoldEditor(highlightHeld_, false);
  HoldEditor(frozen_, false);
}

void QtRunView::Flush() {
  if (!displaysDue_) return;
  displaysDue_ = false;
  parts_.refreshStatusBars();
}

// The strip paints at the next pass of the event loop, as the status bars.
void QtRunView::ShowBufferLines(const std::vector<BufferLine>& lines) { parts_.bufferStrip.SetLines(lines); }

void QtRunView::SetRunCommandsEnabled(bool enabled) {
  for (std::string_view item : kRunItems) parts_.commands.SetEnabled(item, enabled);
  parts_.functionBar.Refresh(parts_.functionBar.ShownSet());
}

void QtRunView::SetEditorEnabled(bool enabled) { parts_.gate.SetBlocked(EditorHolder::Run, !enabled); }

// While blocks fly by (Tab held, fast drawing mode, a run-to target) the
// editor is not repainted at all; it shows the caret row again at the stop.
void QtRunView::SetHighlightRepaint(bool on) { HoldEditor(highlightHeld_, !on); }

void QtRunView::SetEditorFrozen(bool frozen) { HoldEditor(frozen_, frozen); }

void QtRunView::HoldEditor(bool& held, bool hold) {
  if (held == hold) return;
  held = hold;
  if (hold) {
    parts_.editor.BeginUpdate();
  } else {
    parts_.editor.EndUpdate();
  }
}

void QtRunView::DrawingRewound(const PathRecord& start) { parts_.drawing.Rewound(start); }

void QtRunView::DrawToolCircle(const PathRecord&) { parts_.drawing.ToolCircleStored(); }

void QtRunView::WorkCoordinateShown() { parts_.drawing.WorkCoordinateShown(); }

}  // namespace osmet
