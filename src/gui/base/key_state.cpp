/*
 * Tracks Esc, Tab (with Backtab) and Shift from the presses and releases seen by an
 * application-wide filter, ignores auto-repeats and clears all three when the application is
 * deactivated.
 */
#include "gui/base/key_state.h"

#include <QApplication>
#include <QKeyEvent>

namespace osmet {

KeyStateTracker::KeyStateTracker(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

KeyStateTracker::~KeyStateTracker() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool KeyStateTracker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat()) break;
      const bool held = event->type() == QEvent::KeyPress;
      if (key->key() == Qt::Key_Escape) esc_ = held;
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) tab_ = held;
      if (key->key() == Qt::Key_Shift) shift_ = held;
      break;
    }
    case QEvent::ApplicationDeactivate:
      esc_ = tab_ = shift_ = false;
      break;
    default:
      break;
  }
  // Every event is passed on, so the tracking never consumes a key.
  return QObject::eventFilter(watched, event);
}

}  // namespace osmet
