/*
 * Swallows user input events on the editor and its viewport while any holder has its flag set,
 * without disabling the widget. Each EditorHolder value indexes its own flag, and Blocked is true
 * while any flag is set.
 */
#include "gui/app/editor_gate.h"

#include <QEvent>
#include <algorithm>

#include "gui/editor/nc_editor.h"

namespace osmet {
namespace {

// The input that edits the text or moves the caret.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

EditorGate::EditorGate(NcEditor& editor) : QObject(&editor), editor_(&editor) {
  editor.installEventFilter(this);
  // Mouse events go to the scroll area's viewport rather than to the editor itself, so both need
  // the filter.
  editor.viewport()->installEventFilter(this);
}

bool EditorGate::Blocked() const {
  return std::ranges::any_of(blocked_, [](bool on) { return on; });
}

// The enum value is the index; the three holders fill the three flags.
void EditorGate::SetBlocked(EditorHolder holder, bool blocked) { blocked_[static_cast<std::size_t>(holder)] = blocked; }

bool EditorGate::eventFilter(QObject* watched, QEvent* event) {
  // Only the listed input types are swallowed, so paint, focus and other events still reach the
  // widget.
  if (Blocked() && IsUserInput(event->type())) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace osmet
