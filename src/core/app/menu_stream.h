#pragma once
// The menu stream handed to the settings program: the main menu with the
// names, captions, shortcuts and nesting of its entries, from which the
// settings program shows the menu tree for key customisation.
//
// Form: the line "OsmetMenuStream 1", then one line per entry in menu order:
// its depth (1 for the top-level menus), a TAB, its name, a TAB, its caption
// and a TAB and its shortcut text. Shift-JIS, CR LF after each line.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/shortcut_map.h"

namespace osmet {

inline constexpr std::string_view kMenuStreamSignature = "OsmetMenuStream 1";

// `captionOf` gives the current caption (Shift-JIS) of an entry by name.
std::string MenuStreamText(const ShortcutMap& shortcuts,
                           const std::function<std::string(std::string_view name)>& captionOf);

// The menu a stream describes, with each entry's name, caption and shortcut;
// nullopt, when the text is no menu stream: a wrong signature line, a line
// without its four fields, a depth that is not a number from 1 to one more
// than the entry before (at most kMenuStreamMaxDepth), or a shortcut text
// that is no shortcut. A caption may hold TABs: the name is the second field
// and the shortcut the last. Lines may end in CR LF or LF; empty lines are
// skipped.
inline constexpr int kMenuStreamMaxDepth = 8;
std::optional<ShortcutMap> ReadMenuStream(std::string_view text);

}  // namespace osmet
