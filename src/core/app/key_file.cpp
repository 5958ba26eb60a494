/*
 * Reads and writes the key definition file through one walk of the menu leaves, written as a
 * template so that both the const and non-const directions share it. Loading matches names to
 * leaves and sets their shortcuts in place; saving writes a name line and a shortcut line for each
 * leaf.
 */
#include "app/key_file.h"

#include <optional>
#include <span>
#include <vector>

#include "app/ascii_case.h"
#include "base/errors.h"
#include "base/kstrings.h"
#include "base/messages.h"

namespace osmet {
namespace {

// The leaves of the key walk in menu order; nullopt when an item of the third
// level has items of its own. Item is KeyMenuItem or const KeyMenuItem.
template <class Item>
std::optional<std::vector<Item*>> KeyLeaves(std::span<Item> topLevel) {
  constexpr int kDeepestLevel = 3;
  std::vector<Item*> leaves;
  bool tooDeep = false;
  auto walk = [&](auto& self, std::span<Item> items, int level) -> void {
    for (Item& item : items) {
      // Once the walk is too deep, the remaining items at every level are skipped.
      if (tooDeep) return;
      if (item.items.empty()) {
        leaves.push_back(&item);
      } else if (level == kDeepestLevel) {
        tooDeep = true;
      } else {
        self(self, std::span<Item>(item.items), level + 1);
      }
    }
  };
  walk(walk, topLevel, 1);
  if (tooDeep) return std::nullopt;
  return leaves;
}

void ReportTooDeep(Ui& ui) {
  ui.ShowMessage(MessageKind::Error, MessageText(MsgId::MenuNestingTooDeep), MessageButtons::Ok);
}

}  // namespace

void LoadKeys(ShortcutMap& shortcuts, const std::string& path, Ui& ui) {
  TKStrings lines;
  try {
    lines.LoadFromFile(path);
  } catch (const Error&) {
    // A missing or unreadable file leaves the shortcuts as they are, with no message.
    return;
  }
  const auto leaves = KeyLeaves(std::span<KeyMenuItem>(shortcuts.TopLevel()));
  if (!leaves) {
    ReportTooDeep(ui);
    return;
  }
  // Lines are read in pairs; an odd last line with no shortcut line after it is ignored.
  for (std::size_t k = 0; 2 * k + 1 < lines.Count(); ++k) {
    const std::string& name = lines.Get(2 * k);
    for (KeyMenuItem* leaf : *leaves) {
      if (EqualsIgnoringAsciiCase(leaf->name, name)) {
        // A shortcut text that does not parse clears the leaf's shortcut instead of keeping the
        // old one.
        leaf->shortcut = ParseShortcut(lines.Get(2 * k + 1)).value_or(Shortcut{});
        // Only the first matching leaf is changed, so a name borne by two leaves sets just one of
        // them.
        break;
      }
    }
  }
}

void SaveKeys(const ShortcutMap& shortcuts, const std::string& path, Ui& ui) {
  const auto leaves = KeyLeaves(std::span<const KeyMenuItem>(shortcuts.TopLevel()));
  if (!leaves) {
    ReportTooDeep(ui);
    return;
  }
  TKStrings lines;
  for (const KeyMenuItem* leaf : *leaves) {
    lines.Add(leaf->name);
    lines.Add(ShortcutText(leaf->shortcut));
  }
  lines.SaveToFile(path);
}

}  // namespace osmet
