#pragma once
// The current shortcuts of the main menu: a copy of the menu tree whose
// shortcuts the key definition file and the settings program change.

#include <string>
#include <string_view>
#include <vector>

#include "app/shortcut.h"

namespace osmet {

struct KeyMenuItem {
  std::string name = {};
  Shortcut shortcut = {};
  std::vector<KeyMenuItem> items = {};
  std::string caption = {};  // Shift-JIS, as the menu shows it
};

class ShortcutMap {
 public:
  // The main menu with its default shortcuts and captions.
  ShortcutMap();
  // A menu of its own, given by its top-level entries.
  explicit ShortcutMap(std::vector<KeyMenuItem> topLevel);

  const std::vector<KeyMenuItem>& TopLevel() const { return topLevel_; }
  std::vector<KeyMenuItem>& TopLevel() { return topLevel_; }

  // The shortcut of the first entry in menu order with that name (letters
  // without regard to case); the empty shortcut when there is none.
  Shortcut Of(std::string_view name) const;

 private:
  std::vector<KeyMenuItem> topLevel_;
};

}  // namespace osmet
