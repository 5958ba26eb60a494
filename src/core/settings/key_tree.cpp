/*
 * Builds the key customisation page's rows from the menu that a KeyTree holds. A depth-first walk
 * gives each row its level and its index path, and ItemAt follows that path back down to the item.
 * Rows is rebuilt on every call, so RowNamed, Assign and Text always see the menu as it is now.
 * Assign checks the caption, the key and every other shown row before it changes an item's
 * shortcut. Loading and saving the key file hand the menu to LoadKeys and SaveKeys, and both do
 * nothing while no menu is held.
 */
#include "settings/key_tree.h"

#include <utility>

#include "app/ascii_case.h"
#include "app/key_file.h"
#include "base/messages.h"
#include "doc/message_text.h"

namespace osmet {
namespace {

// Level 1 is the top menu. A row may sit at level 3, but any child below it stops the walk.
constexpr int kDeepestLevel = 3;

struct CaptionRule {
  char first;  // the caption's first byte; '\0' for an empty caption
  MsgId shown;
};

// Matched by the caption's first byte only, and the first rule whose byte matches wins; an empty
// caption reaches the '\0' entry through ShownCaption's substitution.
constexpr CaptionRule kCaptionRules[] = {
    {'(', MsgId::GroupNotRegistered},
    {'&', MsgId::FileHistoryEntry},
    {'-', MsgId::SeparatorEntry},
    {'\0', MsgId::ScriptNotRegistered},
};

// Works on the shown caption, not the raw one, so the rules above decide through their message
// texts' first bytes which raw captions are refused.
bool Refuses(std::string_view shownCaption) {
  return shownCaption.empty() || shownCaption.front() == '-' || shownCaption.front() == '(';
}

void ShowError(Ui& ui, const std::string& text) { ui.ShowMessage(MessageKind::Error, text, MessageButtons::Ok); }

// Appends the rows of `items` at `level`; false once the tree is stopped.
bool AppendRows(const std::vector<KeyMenuItem>& items, int level, std::vector<std::size_t>& path,
                std::vector<KeyTreeRow>& rows) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    const KeyMenuItem& item = items[i];
    // Checked inside the loop rather than on entry, so a level-4 call over an empty list still
    // returns true; only a real child of a third-level item stops the walk.
    if (level > kDeepestLevel) return false;
    // path holds the indexes from the top down to this item and is copied into the row; for
    // example, the second child of the first top item gets {0, 1}.
    path.push_back(i);
    rows.push_back({level, ShownCaption(item.caption), item.shortcut, item.items.empty(), path});
    const bool goOn = AppendRows(item.items, level + 1, path, rows);
    path.pop_back();
    // A stop anywhere below is passed straight up, so no later sibling at any level gets a row.
    if (!goOn) return false;
  }
  return true;
}

}  // namespace

std::string ShownCaption(std::string_view captionSjis) {
  const char first = captionSjis.empty() ? '\0' : captionSjis.front();
  for (const CaptionRule& rule : kCaptionRules) {
    if (rule.first == first) return MessageText(rule.shown);
  }
  return std::string(captionSjis);
}

bool KeyEditTakes(const Shortcut& shortcut) {
  if (shortcut.Empty()) return true;
  return shortcut.ctrl || shortcut.alt || keys::FunctionKeyNumber(shortcut.key) != 0;
}

std::vector<KeyTreeRow> KeyTree::Rows(Ui* ui) const {
  std::vector<KeyTreeRow> rows;
  if (!menu_) return rows;
  std::vector<std::size_t> path;
  if (!AppendRows(menu_->TopLevel(), 1, path, rows)) {
    // The item of the third level with items of its own ends the tree: the
    // row appended for it stays, its items are not shown.
    if (ui != nullptr) ShowError(*ui, MessageText(MsgId::MenuNestingTooDeep));
  }
  return rows;
}

std::optional<KeyTreeRow> KeyTree::RowNamed(std::string_view name) const {
  for (const KeyTreeRow& row : Rows()) {
    const KeyMenuItem* item = ItemAt(row.path);
    if (EqualsIgnoringAsciiCase(item->name, name)) return row;
  }
  return std::nullopt;
}

const KeyMenuItem* KeyTree::ItemAt(const std::vector<std::size_t>& path) const {
  // An empty path names no item.
  if (!menu_ || path.empty()) return nullptr;
  const std::vector<KeyMenuItem>* items = &menu_->TopLevel();
  const KeyMenuItem* item = nullptr;
  for (const std::size_t index : path) {
    // Any index past the end of its list gives nullptr, so a path from an older Rows call cannot
    // reach outside a vector.
    if (index >= items->size()) return nullptr;
    item = &(*items)[index];
    items = &item->items;
  }
  return item;
}

KeyMenuItem* KeyTree::ItemAt(const std::vector<std::size_t>& path) {
  return const_cast<KeyMenuItem*>(std::as_const(*this).ItemAt(path));
}

bool KeyTree::Assign(const std::vector<std::size_t>& path, const Shortcut& shortcut, Ui& ui) {
  KeyMenuItem* item = ItemAt(path);
  if (item == nullptr || Refuses(ShownCaption(item->caption)) || !item->items.empty()) {
    ShowError(ui, MessageText(MsgId::ShortcutNotAssignable));
    return false;
  }
  if (!KeyEditTakes(shortcut)) {
    ShowError(ui, MessageWith(MsgId::ShortcutKeyInvalid, ShortcutText(shortcut)));
    return false;
  }
  // Clearing a shortcut (the empty one) cannot clash, so the search is skipped.
  if (!shortcut.Empty()) {
    for (const KeyTreeRow& row : Rows()) {
      const KeyMenuItem* other = ItemAt(row.path);
      // Only rows the tree shows are searched, and items with equal raw captions may share a key:
      // two items captioned X can both hold Ctrl+S, but Ctrl+S on X blocks it for an item
      // captioned Y.
      if (other != item && other->shortcut == shortcut && other->caption != item->caption) {
        ShowError(ui, MessageWith(MsgId::ShortcutAlreadyAssigned, other->caption));
        return false;
      }
    }
  }
  item->shortcut = shortcut;
  return true;
}

void KeyTree::LoadKeyFile(const std::string& path, Ui& ui) {
  if (menu_) LoadKeys(*menu_, path, ui);
}

void KeyTree::SaveKeyFile(const std::string& path, Ui& ui) const {
  if (menu_) SaveKeys(*menu_, path, ui);
}

std::string KeyTree::Text(Ui* ui) const {
  std::string text;
  for (const KeyTreeRow& row : Rows(ui)) {
    // Two blanks per level below the top, so level 3 gets four.
    text.append(static_cast<std::size_t>(2 * (row.level - 1)), ' ');
    text += row.shownCaptionSjis;
    if (row.leaf && !row.shortcut.Empty()) text += "\t" + ShortcutText(row.shortcut);
    text += "\n";
  }
  return text;
}

}  // namespace osmet
