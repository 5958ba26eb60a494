#pragma once
// Keeps the user's input from the editor while a run owns it or while the
// drawing has the keyboard cursor or the format check rewrites every line
// (letting the progress window breathe), without disabling the widget: the text
// keeps its colours, the executing line stays visible and the widget keeps
// the focus. The run still moves the caret and the keys of the window's menu
// items (handled before any widget) still work. Each holder blocks on its
// own; the editor takes input again when no holder blocks it.

#include <QObject>
#include <QPointer>
#include <array>

namespace osmet {

class NcEditor;

enum class EditorHolder { Run, Drawing, FormatCheck };

class EditorGate : public QObject {
 public:
  explicit EditorGate(NcEditor& editor);

  void SetBlocked(EditorHolder holder, bool blocked);
  bool Blocked() const;
  bool BlockedBy(EditorHolder holder) const { return blocked_[static_cast<std::size_t>(holder)]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<NcEditor> editor_;
  std::array<bool, 3> blocked_{};
};

// Blocks the editor for one holder for the life of the scope.
class EditorHeld {
 public:
  EditorHeld(EditorGate& gate, EditorHolder holder) : gate_(gate), holder_(holder) { gate_.SetBlocked(holder_, true); }
  ~EditorHeld() { gate_.SetBlocked(holder_, false); }
  EditorHeld(const EditorHeld&) = delete;
  EditorHeld& operator=(const EditorHeld&) = delete;

 private:
  EditorGate& gate_;
  EditorHolder holder_;
};

}  // namespace osmet
