/*
 * Builds the main menu's key items from the command tree and looks up shortcuts by name. The
 * default constructor converts the tree recursively through KeyItemOf and keeps only the root's
 * children. Of searches the kept items depth-first.
 */
#include "app/shortcut_map.h"

#include "app/ascii_case.h"
#include "app/commands.h"

namespace osmet {
namespace {

KeyMenuItem KeyItemOf(const Command& command) {
  // A default shortcut text that does not parse becomes the empty shortcut instead of an error.
  KeyMenuItem item{std::string(command.name), ParseShortcut(command.defaultShortcut).value_or(Shortcut{}), {},
                   CaptionSjis(command)};
  for (const Command* child : ChildrenOf(command)) item.items.push_back(KeyItemOf(*child));
  return item;
}

// Preorder search: an item is compared before its children, and its whole subtree before its next
// sibling, so with duplicate names the first one in menu order wins.
const KeyMenuItem* FindInMenuOrder(const std::vector<KeyMenuItem>& items, std::string_view name) {
  for (const KeyMenuItem& item : items) {
    if (EqualsIgnoringAsciiCase(item.name, name)) return &item;
    if (const KeyMenuItem* found = FindInMenuOrder(item.items, name)) return found;
  }
  return nullptr;
}

}  // namespace

// The root item itself is dropped; only its children become the top level.
ShortcutMap::ShortcutMap() : topLevel_(KeyItemOf(TreeRoot(MenuTree::Main)).items) {}

ShortcutMap::ShortcutMap(std::vector<KeyMenuItem> topLevel) : topLevel_(std::move(topLevel)) {}

Shortcut ShortcutMap::Of(std::string_view name) const {
  const KeyMenuItem* item = FindInMenuOrder(topLevel_, name);
  return item ? item->shortcut : Shortcut{};
}

}  // namespace osmet
