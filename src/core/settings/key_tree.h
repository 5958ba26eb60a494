#pragma once
// The key customisation page: the main menu as a tree of at most three
// levels with each item's shown caption and shortcut, the assignment of
// shortcuts with its checks, and the key definition files.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shortcut_map.h"
#include "base/ui.h"

namespace osmet {

// The caption the tree shows for a menu caption: "-----ｸﾞﾙｰﾌﾟ未登録-----" for
// one beginning with '(' (a script group without a name), "----- ﾌｧｲﾙの履歴
// -----" for '&' (a history entry), 22 hyphens for '-' (a separator),
// "-----ｽｸﾘﾌﾟﾄ未登録-----" for an empty one (a script without a title), else
// the caption itself.
std::string ShownCaption(std::string_view captionSjis);

// A key edit takes a combination with a key, held with Ctrl or Alt unless
// the key is F1..F12 (Shift+F7 can be assigned, Shift+A cannot); the empty
// shortcut stands for "none".
bool KeyEditTakes(const Shortcut& shortcut);

struct KeyTreeRow {
  int level = 1;  // 1..3
  std::string shownCaptionSjis;
  Shortcut shortcut;
  bool leaf = false;
  std::vector<std::size_t> path;  // indexes from the top level down
};

class KeyTree {
 public:
  // An empty page: no menu could be read.
  KeyTree() = default;
  explicit KeyTree(ShortcutMap menu) : menu_(std::move(menu)) {}

  bool Available() const { return menu_.has_value(); }
  const ShortcutMap* Menu() const { return menu_ ? &*menu_ : nullptr; }

  // The rows in menu order. An item of the third level with items of its own
  // stops the tree there with "ﾒﾆｭｰの階層が深すぎます！" (shown through `ui`
  // when given): the rows before it stay, the rest is missing.
  std::vector<KeyTreeRow> Rows(Ui* ui = nullptr) const;

  // The row of the first item in menu order whose name is `name` (letters
  // without regard to case) among the rows shown; nullopt when none.
  std::optional<KeyTreeRow> RowNamed(std::string_view name) const;

  // "割り当てる": gives the item at `path` the shortcut (empty: none).
  // Errors, shown through `ui`, change nothing: "この項目にはｼｮｰﾄｶｯﾄは割り当てれ
  // ません！" for an item whose shown caption is empty or begins with '-' or
  // '(' and for an item with items of its own (only items without items keep
  // a shortcut in the key file); a combination the key edit does not take;
  // "このｼｮｰﾄｶｯﾄは既に　%s　に割り当て済みです！" naming the first item of
  // another caption that has the shortcut already.
  bool Assign(const std::vector<std::size_t>& path, const Shortcut& shortcut, Ui& ui);

  // "ｷｰ定義ﾌｧｲﾙ読込" and OK's key file. Without a menu nothing happens.
  void LoadKeyFile(const std::string& path, Ui& ui);
  // Raises IoError when the file cannot be written.
  void SaveKeyFile(const std::string& path, Ui& ui) const;

  // The tree as text: two blanks per level below the top, the shown caption,
  // and for an item without items that has a shortcut a TAB and its text.
  std::string Text(Ui* ui = nullptr) const;

 private:
  // The item at `path`; nullptr when the path leads nowhere.
  const KeyMenuItem* ItemAt(const std::vector<std::size_t>& path) const;
  KeyMenuItem* ItemAt(const std::vector<std::size_t>& path);

  std::optional<ShortcutMap> menu_;
};

}  // namespace osmet
