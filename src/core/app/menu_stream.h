#pragma once
// The menu stream handed to the settings program: the main menu with the
// names, captions, shortcuts and nesting of its entries, from which the
// settings program shows the menu tree for key customisation.
//
// Form: the line "OsmetMenuStream 1", then one line per entry in menu order:
// its depth (1 for the top-level menus), a TAB, its name, a TAB, its caption
// and a TAB and its shortcut text. Shift-JIS, CR LF after each line.

#include <functional>
#include <string>
#include <string_view>

#include "app/shortcut_map.h"

namespace osmet {

inline constexpr std::string_view kMenuStreamSignature = "OsmetMenuStream 1";

// `captionOf` gives the current caption (Shift-JIS) of an entry by name.
std::string MenuStreamText(const ShortcutMap& shortcuts,
                           const std::function<std::string(std::string_view name)>& captionOf);

}  // namespace osmet
