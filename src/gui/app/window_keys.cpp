/*
 * Filters wheel and key-press events for the whole application and acts only on those aimed at
 * widgets inside the main window. Wheel turns scroll the editor, and Alt or Shift+Alt with Left or
 * Right moves the splitter between the editor and the drawing. The filter is installed in the
 * constructor and removed in the destructor. The QPointer members let InWindow pass every event on
 * once the window, editor or splitter is gone.
 */
#include "gui/app/window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "gui/app/editor_gate.h"
#include "gui/editor/nc_editor.h"

namespace osmet {
namespace {

constexpr Qt::KeyboardModifiers kHeldKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

}  // namespace

WindowKeys::WindowKeys(const Parts& parts)
    : QObject(&parts.window),
      window_(&parts.window),
      editor_(&parts.editor),
      gate_(parts.gate),
      splitter_(&parts.splitter),
      op_(parts.op) {
  qApp->installEventFilter(this);
}

WindowKeys::~WindowKeys() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool WindowKeys::InWindow(QObject* watched) const {
  if (window_ == nullptr || editor_ == nullptr || splitter_ == nullptr || !watched->isWidgetType()) return false;
  return static_cast<QWidget*>(watched)->window() == window_;
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Wheel && type != QEvent::KeyPress) return false;
  if (!InWindow(watched)) return false;
  return type == QEvent::Wheel ? Wheel(*event) : Key(*event);
}

bool WindowKeys::Wheel(const QEvent& event) {
  const int turned = static_cast<const QWheelEvent&>(event).angleDelta().y();
  if (turned == 0) return false;  // a sideways wheel, or the end of a scroll phase
  QScrollBar* bar = editor_->verticalScrollBar();
  // One step per event, whatever the size of the delta: a high-resolution wheel that sends many
  // small deltas scrolls one line for each of them.
  bar->setValue(bar->value() + (turned > 0 ? -1 : 1));
  return true;
}

bool WindowKeys::Key(const QEvent& event) {
  const OptionsBlock& options = op_.Options();
  if (!options.NoMouse() || gate_.Blocked() || splitter_->count() < 2 || splitter_->widget(1)->isHidden()) {
    return false;
  }
  const auto& key = static_cast<const QKeyEvent&>(event);
  // Only these four modifiers count, so keypad or group-switch flags do not stop a match.
  const Qt::KeyboardModifiers held = key.modifiers() & kHeldKeys;
  if (held != Qt::AltModifier && held != (Qt::ShiftModifier | Qt::AltModifier)) return false;
  if (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right) return false;
  const int step = (held & Qt::ShiftModifier) != 0 ? options.ShiftCursor() : options.NormalCursor();
  const int wider = key.key() == Qt::Key_Right ? step : -step;
  QList<int> sizes = splitter_->sizes();
  const int total = sizes[0] + sizes[1];
  // Keeps both panels at least one pixel wide: with a total of 600 and an editor at 595, a step of
  // +10 gives 599 for the editor and 1 for the drawing.
  sizes[0] = std::clamp(sizes[0] + wider, 1, std::max(total - 1, 1));
  sizes[1] = total - sizes[0];
  splitter_->setSizes(sizes);
  return true;
}

}  // namespace osmet
