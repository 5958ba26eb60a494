#pragma once
// The command vocabulary: every item of the main menu, of the editor's pop-up
// menu and of the drawing's pop-up menu, in menu order. Menus, the function
// bar, the key definition file, the caption file and the settings program all
// read this one table.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace osmet {

enum class MenuTree { Main, EditorPopup, DrawingPopup };

enum CommandFlags : std::uint8_t {
  kNoFlags = 0,
  kCheckable = 1 << 0,        // choosing it toggles its check mark
  kRadio = 1 << 1,            // checkable; exactly one of its siblings is checked
  kCheckedAtStart = 1 << 2,   // carries the check mark when the window is created
  kDisabledAtStart = 1 << 3,  // disabled when the window is created
  kAlwaysDisabled = 1 << 4,   // never enabled
  kSeparator = 1 << 5,        // a separator line, not a command
};

struct Command {
  std::string_view name = {};             // the item's `Name`; empty for an unnamed separator
  std::string_view parent = {};           // the menu it lies in; empty for the root of a tree
  std::string_view captionUtf8 = {};      // empty: captioned at run time (script registry)
  std::string_view defaultShortcut = {};  // key-name notation; empty: none
  int captionNumber = 0;                  // its number in the caption file; 0: none
  std::uint8_t flags = kNoFlags;
  std::string_view runs = {};  // pop-up items: the main-menu item whose action they run

  bool Has(CommandFlags flag) const { return (flags & flag) != 0; }
};

// Every entry of the three trees, each tree in menu order (a parent before
// its items), beginning with its root ("MainMenu", "PopupMenu", "BPopupMenu").
std::span<const Command> AllCommands();

const Command& TreeRoot(MenuTree tree);

// The entry named so, letters compared without regard to case; nullptr when
// none.
const Command* FindCommand(std::string_view name);

// The menu entry that a caption-file number names; nullptr when none.
const Command* FindCommandByCaptionNumber(int number);

// The items of a menu in menu order (separators included).
std::vector<const Command*> ChildrenOf(const Command& menu);

// The entries without items below `menu`, in menu order, separators left out.
std::vector<const Command*> LeavesInMenuOrder(const Command& menu);

// The caption of an entry of AllCommands() as Shift-JIS bytes.
const std::string& CaptionSjis(const Command& command);

// Caption-file numbers 100001..100023 name the window captions of the dialogs.
struct DialogCaption {
  int number;
  std::string_view dialog;  // class name of the dialog ("TAboutBox" is the about box)
};

std::span<const DialogCaption> DialogCaptions();

// nullptr when the number names no dialog (100011 names none).
const DialogCaption* FindDialogCaption(int number);

}  // namespace osmet
