#pragma once
// The key definition file ("OsmetWin.key"): pairs of Shift-JIS lines, the
// `Name` of a menu leaf and its shortcut text, CR LF after each line.
//
// Both directions walk the menu the same way: at most three levels (top-level
// menus, their items, the items of a submenu). A top-level entry without
// items is itself a leaf; an item of the third level that has items of its
// own makes the walk fail with "ﾒﾆｭｰの階層が深すぎます！" (error icon).

#include <string>

#include "app/shortcut_map.h"
#include "base/ui.h"

namespace osmet {

// Applies the pairs of the file in order: the first leaf in menu order whose
// name equals the first line (letters without regard to case) gets the
// shortcut of the second line (an empty line or a text that is no shortcut
// gives it none); a name that no leaf bears is ignored. A file that cannot be
// read changes nothing and says nothing; a menu too deep is reported and
// nothing is applied.
void LoadKeys(ShortcutMap& shortcuts, const std::string& path, Ui& ui);

// Writes every leaf in menu order as the two lines name, shortcut text. A
// menu too deep is reported and nothing is written. The file is replaced
// atomically; a write failure raises IoError.
void SaveKeys(const ShortcutMap& shortcuts, const std::string& path, Ui& ui);

}  // namespace osmet
