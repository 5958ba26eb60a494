#pragma once
// Keeps the user's input from the editor while a run owns it or while the
// drawing has the keyboard cursor, without disabling the widget: the text
// keeps its colours, the executing line stays visible and the widget keeps
// the focus. The run still moves the caret and the keys of the window's menu
// items (handled before any widget) still work. Each holder blocks on its
// own; the editor takes input again when no holder blocks it.

#include <QObject>
#include <QPointer>
#include <array>

namespace osmet {

class NcEditor;

enum class EditorHolder { Run, Drawing };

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
  std::array<bool, 2> blocked_{};
};

}  // namespace osmet
