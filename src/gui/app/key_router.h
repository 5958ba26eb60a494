#pragma once
// The window-level key handling: every key press in the main window is seen
// here before the focused widget. A press that is the shortcut of a menu item
// (the first in menu order that has it) runs that item when it is enabled and
// goes no further, so the editor never takes Ctrl+A or Alt+X for itself; the
// keys of disabled items reach the widget as usual. While Shift, Ctrl or Alt
// is held the function bar shows the matching set; every key release (in
// the window or in any dialog or message box of the application), a modal
// dialog or message box taking the keys from the window, and leaving the
// application bring back the plain set.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/function_keys.h"
#include "app/shortcut_map.h"

namespace osmet {

class KeyRouter : public QObject {
 public:
  struct Hooks {
    // Whether the item can run now (its enabled state, freshly computed).
    std::function<bool(const std::string& name)> enabled;
    std::function<void(const std::string& name)> run;
    std::function<void(FunctionKeySet set)> showFunctionKeys;
  };

  // Watches the key events of `window` and its children.
  KeyRouter(QWidget* window, Hooks hooks);
  ~KeyRouter() override;

  // The shortcuts in menu order, after the key file was applied.
  void SetShortcuts(const ShortcutMap& shortcuts);
  // The item a shortcut runs: the first in menu order that has it.
  const std::string* ItemOf(const Shortcut& shortcut) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InWindow(QObject* watched) const;

  QPointer<QWidget> window_;
  Hooks hooks_;
  std::vector<std::pair<Shortcut, std::string>> order_;
};

}  // namespace osmet
