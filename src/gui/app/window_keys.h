#pragma once
// Two rules of the main window that come before the focused control:
// - the mouse wheel anywhere over the window scrolls the editor by one line
//   per wheel event: up when the wheel turns away from the user;
// - in mouse-less mode, while the editor takes input and the drawing is
//   shown, Alt+Left and Alt+Right make the editor panel NormalCursor pixels
//   narrower or wider (ShiftCursor with Shift+Alt); the drawing follows its
//   new size (a resize redraws it).
// Every other key goes on as it came.

#include <QObject>
#include <QPointer>
#include <QSplitter>

#include "options/osmet_op.h"

namespace osmet {

class EditorGate;
class NcEditor;

class WindowKeys : public QObject {
 public:
  struct Parts {
    QWidget& window;
    NcEditor& editor;
    const EditorGate& gate;  // lives with the editor
    QSplitter& splitter;     // the editor panel first, the drawing panel second
    const TOsmetOp& op;      // NoMouse, NormalCursor, ShiftCursor
  };

  // Installs itself on the application; a child of the window.
  explicit WindowKeys(const Parts& parts);
  ~WindowKeys() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InWindow(QObject* watched) const;
  bool Wheel(const QEvent& event);
  bool Key(const QEvent& event);

  QPointer<QWidget> window_;
  QPointer<NcEditor> editor_;
  const EditorGate& gate_;
  QPointer<QSplitter> splitter_;
  const TOsmetOp& op_;
};

}  // namespace osmet
