#pragma once
// The key edit `HotKey`: shows a shortcut in the key-name notation and takes
// the next combination pressed in it, if the key edit takes it (a key held
// with Ctrl or Alt, or F1..F12 with any modifiers). Backspace or Delete
// alone clears it (no shortcut).

#include <QLineEdit>

#include "app/shortcut.h"

namespace osmet {

class HotKeyEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit HotKeyEdit(QWidget* parent = nullptr);

  const Shortcut& Value() const { return value_; }
  void SetValue(const Shortcut& shortcut);

 Q_SIGNALS:
  // The edit took the focus.
  void entered();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  Shortcut value_;
};

}  // namespace osmet
