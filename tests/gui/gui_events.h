#pragma once
// Key and mouse input for the GUI tests, sent through the application as the
// window system would deliver it (application event filters see it first).

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace osmet::test {

inline void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

inline void TypeText(QWidget* target, const QString& text) {
  for (const QChar c : text) PressKey(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

inline void DoubleClick(QWidget* target, const QPoint& at) {
  const QPointF local(at);
  const QPointF global(target->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  QMouseEvent twice(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &twice);
  QMouseEvent last(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &last);
}

}  // namespace osmet::test

namespace osmet::test {

// One key event alone (a modifier held down, then let go). As the window
// system reports them, a modifier key's own press comes without its
// modifier and its release with it (Qt's QKeyEvent flips that bit back).
inline void SendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent event(type, key, modifiers);
  QApplication::sendEvent(target, &event);
}

}  // namespace osmet::test
