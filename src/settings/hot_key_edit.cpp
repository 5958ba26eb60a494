/*
 * A read-only line edit that records a keyboard shortcut instead of text: a key press becomes the
 * shown and stored value if the key edit takes it, plain Backspace or Delete clears it, and
 * gaining the focus emits `entered`.
 */
#include "settings/hot_key_edit.h"

#include <QKeyEvent>

#include "gui/app/shortcut_keys.h"
#include "settings/key_tree.h"

namespace osmet {

HotKeyEdit::HotKeyEdit(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setObjectName("HotKey");
}

void HotKeyEdit::SetValue(const Shortcut& shortcut) {
  value_ = shortcut;
  setText(QString::fromStdString(ShortcutText(shortcut)));
}

// Qt's base event handling treats Tab and Backtab as focus moves before keyPressEvent sees them,
// so a Tab held with Ctrl or Alt is sent straight to keyPressEvent and reported as handled.
bool HotKeyEdit::event(QEvent* event) {
  // Tab with Ctrl or Alt is a combination to take, not a move of the focus.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
      keyPressEvent(key);
      return true;
    }
  }
  return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent* event) {
  // Only Shift, Ctrl and Alt count here, so Backspace with, for example, Meta alone still clears
  // the value.
  const bool plain = (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (plain && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
    SetValue({});
    return;
  }
  const std::optional<Shortcut> shortcut = ShortcutOfKeyEvent(*event);
  if (shortcut && !shortcut->Empty() && KeyEditTakes(*shortcut)) SetValue(*shortcut);
  // The press is accepted even when no shortcut was taken, so the key is not handled further.
  event->accept();
}

void HotKeyEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // KeyPage listens for this to remember the value held at focus time, which a refused assignment
  // restores.
  Q_EMIT entered();
}

}  // namespace osmet
