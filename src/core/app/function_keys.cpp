/*
 * Fills the function bar's slots by a depth-first walk of the shortcut map in menu order, and
 * derives button texts from captions. An item reaches a slot only when its shortcut is F1..F12
 * alone, with Shift alone or with Ctrl alone.
 */
#include "app/function_keys.h"

#include <vector>

#include "base/sjis.h"

namespace osmet {
namespace {

// The set a shortcut belongs to, when it is a function key with no modifier,
// Shift alone or Ctrl alone.
std::optional<FunctionKeySet> SetOfShortcut(const Shortcut& shortcut) {
  // FunctionKeyNumber gives 0 for a key that is not a function key; Alt, or Shift with Ctrl,
  // matches no set.
  if (keys::FunctionKeyNumber(shortcut.key) == 0 || shortcut.alt || (shortcut.shift && shortcut.ctrl)) {
    return std::nullopt;
  }
  return FunctionKeySetFor(shortcut.shift, shortcut.ctrl, false);
}

void FillSlots(const std::vector<KeyMenuItem>& items, FunctionKeyMap& map) {
  for (const KeyMenuItem& item : items) {
    if (const auto set = SetOfShortcut(item.shortcut)) {
      auto& slot = map.slots[static_cast<std::size_t>(*set)][keys::FunctionKeyNumber(item.shortcut.key) - 1];
      // A slot that is already filled is never overwritten, so the earliest item in menu order
      // keeps it.
      if (!slot) slot = item.name;
    }
    // Each item is checked before its own items, so a menu comes before its entries.
    FillSlots(item.items, map);
  }
}

}  // namespace

FunctionKeyMap BuildFunctionKeyMap(const ShortcutMap& shortcuts) {
  FunctionKeyMap map;
  FillSlots(shortcuts.TopLevel(), map);
  return map;
}

FunctionKeySet FunctionKeySetFor(bool shift, bool ctrl, bool alt) {
  if (shift && !ctrl && !alt) return FunctionKeySet::Shift;
  if (ctrl && !shift && !alt) return FunctionKeySet::Ctrl;
  return FunctionKeySet::Plain;
}

std::string FunctionButtonCaption(std::string_view caption) {
  return std::string(caption.substr(0, sjis::Find(caption, "(")));
}

std::string StripHotKeyMarkers(std::string_view caption) {
  std::string out;
  for (std::size_t pos = 0; pos < caption.size();) {
    // A '&' with a character after it is skipped, and that character is copied as it is, so "&&"
    // yields one '&'.
    if (caption[pos] == '&' && pos + 1 < caption.size()) ++pos;
    const std::size_t next = sjis::NextCharStart(caption, pos);
    out.append(caption.substr(pos, next - pos));
    pos = next;
  }
  return out;
}

}  // namespace osmet
