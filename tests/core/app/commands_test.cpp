/*
 * Checks the static command table behind the menus: lookups by caption number, name and dialog
 * number, the trees built from parent links, children and leaves in menu order, start-state flags,
 * default shortcuts and Shift-JIS captions. The table is walked in order, and the tests rely on
 * each menu coming before its items.
 */
#include "app/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/shortcut.h"
#include "base/cp932.h"

namespace osmet {
namespace {

// Turns commands into names so that whole menus compare as one vector.
std::vector<std::string> Names(const std::vector<const Command*>& commands) {
  std::vector<std::string> names;
  for (const Command* command : commands) names.emplace_back(command->name);
  return names;
}

// Menus (100100, 100200...) and their items resolve to commands. Gaps such as 100011 and 101002,
// numbers past a menu's last item (100116, 100633, 101116, 101213) and 0 give nullptr.
TEST(Commands, CaptionNumbersNameTheMenuItems) {
  struct Case {
    int number;
    const char* name;  // nullptr: the number names no menu item
  };
  const Case cases[] = {
      {100100, "FileMenu"},      {100101, "FileNew"},
      {100115, "FileExit"},      {100200, "EditMenu"},
      {100213, "FCheckAll"},     {100308, "BottomSearch"},
      {100406, "Molven"},        {100511, "DrawBreakPoint"},
      {100601, "ByougaSpeed"},   {100611, "ByougaLineColor"},
      {100617, "LineColor6"},    {100618, "ByougaClear"},
      {100632, "DrawTuned"},     {100706, "LineNo"},
      {100805, "MejerProp"},     {100904, "Group3"},
      {101000, "HelpMenu"},      {101001, "Help"},
      {101003, "Version"},       {101100, "PopEditorCut"},
      {101111, "PopFCheckMenu"}, {101115, "PopDncSave"},
      {101200, "PopOp_Stop"},    {101210, "PopRotete"},
      {101212, "PopAutoScale"},  {100011, nullptr},
      {101002, nullptr},         {100116, nullptr},
      {100633, nullptr},         {101116, nullptr},
      {101213, nullptr},         {0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Command* command = FindCommandByCaptionNumber(c.number);
    if (c.name == nullptr) {
      EXPECT_EQ(command, nullptr);
    } else {
      ASSERT_NE(command, nullptr);
      EXPECT_EQ(command->name, c.name);
    }
  }
}

// Dialog numbers run from 100001 to 100023 without 100011: 10 + 12 = 22. A dialog number does not
// resolve as a menu command.
TEST(Commands, DialogCaptionNumbersSkip100011) {
  ASSERT_EQ(DialogCaptions().size(), 22u);
  EXPECT_EQ(FindDialogCaption(100002)->dialog, "TFindDlg");
  EXPECT_EQ(FindDialogCaption(100010)->dialog, "TProgressDlg");
  EXPECT_EQ(FindDialogCaption(100011), nullptr);
  EXPECT_EQ(FindDialogCaption(100012)->dialog, "TReCheckDlg");
  EXPECT_EQ(FindDialogCaption(100023)->dialog, "TWatchPropDlg");
  EXPECT_EQ(FindDialogCaption(100024), nullptr);
  EXPECT_EQ(FindCommandByCaptionNumber(100002), nullptr);
}

// Invariants of the whole table. Non-empty names are unique, and unnamed separators are exempt.
// Non-zero caption numbers are unique. Each parent appears earlier in the table. A runs target
// exists and has no children. Each caption converts between Shift-JIS and UTF-8 without loss.
TEST(Commands, TableIsAWellFormedSetOfTrees) {
  std::set<std::string> seenNames;
  std::set<int> seenNumbers;
  for (const Command& command : AllCommands()) {
    SCOPED_TRACE(std::string(command.name));
    if (!command.name.empty()) {
      EXPECT_TRUE(seenNames.insert(std::string(command.name)).second) << "duplicate name";
    }
    if (command.captionNumber != 0) {
      EXPECT_TRUE(seenNumbers.insert(command.captionNumber).second) << "duplicate caption number";
    }
    if (!command.parent.empty()) {
      // Menu order: every menu comes before its items.
      EXPECT_TRUE(seenNames.count(std::string(command.parent))) << "parent missing or later";
    }
    if (!command.runs.empty()) {
      const Command* target = FindCommand(command.runs);
      ASSERT_NE(target, nullptr);
      EXPECT_TRUE(ChildrenOf(*target).empty()) << "runs a menu, not a command";
    }
    // FromUtf8 sets lossy when a character has no Shift-JIS form.
    bool lossy = false;
    EXPECT_EQ(cp932::ToUtf8(CaptionSjis(command)), command.captionUtf8);
    cp932::FromUtf8(command.captionUtf8, &lossy);
    EXPECT_FALSE(lossy);
  }
}

// Every default shortcut parses and prints back unchanged, so it is stored in the canonical text.
// No two leaves share one.
TEST(Commands, DefaultShortcutsAreWrittenInTheCanonicalNotation) {
  std::set<std::string> used;
  const auto mainLeaves = LeavesInMenuOrder(TreeRoot(MenuTree::Main));
  for (const Command* leaf : mainLeaves) {
    if (leaf->defaultShortcut.empty()) continue;
    SCOPED_TRACE(std::string(leaf->name));
    const auto parsed = ParseShortcut(leaf->defaultShortcut);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(ShortcutText(*parsed), leaf->defaultShortcut);
    EXPECT_TRUE(used.insert(std::string(leaf->defaultShortcut)).second) << "shortcut given twice";
  }
  // Only the leaves of the main menu carry shortcuts.
  for (const Command& command : AllCommands()) {
    const bool isMainLeaf = std::find(mainLeaves.begin(), mainLeaves.end(), &command) != mainLeaves.end();
    if (!isMainLeaf) {
      EXPECT_TRUE(command.defaultShortcut.empty()) << command.name;
    }
  }
}

// Names match ignoring letter case. The empty name finds nothing, so unnamed separators cannot be
// looked up.
TEST(Commands, LookupByNameIgnoresLetterCase) {
  ASSERT_NE(FindCommand("filesave"), nullptr);
  EXPECT_EQ(FindCommand("filesave")->name, "FileSave");
  EXPECT_EQ(FindCommand("DRAWREWIND2")->name, "DrawReWind2");
  EXPECT_EQ(FindCommand("NoSuchItem"), nullptr);
  EXPECT_EQ(FindCommand(""), nullptr);  // unnamed separators are not found
  EXPECT_EQ(TreeRoot(MenuTree::EditorPopup).name, "PopupMenu");
  EXPECT_EQ(TreeRoot(MenuTree::DrawingPopup).name, "BPopupMenu");
}

// ChildrenOf gives only direct items in menu order. FileMenu has 24 of them: Hist1 is the
// fifteenth and FileExit the last. A leaf such as FileSave has none.
TEST(Commands, MenusHoldTheirItemsInMenuOrder) {
  EXPECT_EQ(Names(ChildrenOf(TreeRoot(MenuTree::Main))),
            (std::vector<std::string>{"FileMenu", "EditMenu", "FindMenu", "ProgramMenu", "ExecuteMenu", "DrawMenu",
                                      "SwitchMenu", "OptionMenu", "ScriptMenu", "HelpMenu"}));
  EXPECT_EQ(Names(ChildrenOf(*FindCommand("ByougaSpeed"))),
            (std::vector<std::string>{"SpeedHigh", "SpeedMid", "SpeedLow"}));
  EXPECT_EQ(Names(ChildrenOf(*FindCommand("EditFormatCheck"))), (std::vector<std::string>{"FCheck", "FCheckAll"}));
  EXPECT_EQ(ChildrenOf(*FindCommand("Group2")).size(), 10u);
  EXPECT_EQ(ChildrenOf(*FindCommand("Group2")).front()->name, "Scr11");
  EXPECT_EQ(Names(ChildrenOf(*FindCommand("HelpMenu"))), (std::vector<std::string>{"Help", "Version"}));
  EXPECT_TRUE(ChildrenOf(*FindCommand("FileSave")).empty());

  const auto fileItems = Names(ChildrenOf(*FindCommand("FileMenu")));
  ASSERT_EQ(fileItems.size(), 24u);
  EXPECT_EQ(fileItems[14], "Hist1");
  EXPECT_EQ(fileItems.back(), "FileExit");
}

// Leaves flatten submenus in place and leave out the submenu itself and any separator. ByougaSpeed
// is not found, so its position equals the list size. Its items sit where it stood, and
// EditFormatCheck's items follow EditSelectAll directly.
TEST(Commands, LeavesSkipSubmenusAndSeparators) {
  const auto mainLeaves = Names(LeavesInMenuOrder(TreeRoot(MenuTree::Main)));
  EXPECT_EQ(mainLeaves.front(), "FileNew");
  EXPECT_EQ(mainLeaves.back(), "Version");
  const auto position = [&](const char* name) {
    return std::find(mainLeaves.begin(), mainLeaves.end(), name) - mainLeaves.begin();
  };
  EXPECT_EQ(position("ByougaSpeed"), static_cast<long>(mainLeaves.size()));
  EXPECT_EQ(position("SpeedHigh") + 1, position("SpeedMid"));
  EXPECT_EQ(position("EditSelectAll") + 1, position("FCheck"));
  EXPECT_EQ(position("Script") + 1, position("Scr1"));
  EXPECT_EQ(position("Scr30") + 1, position("Help"));

  EXPECT_EQ(Names(LeavesInMenuOrder(TreeRoot(MenuTree::EditorPopup))),
            (std::vector<std::string>{"PopEditorCut", "PopEditorPaste", "PopEditorCopy", "PopEditorSelectAll",
                                      "PopEditorAddCut", "PopEditorAddCopy", "PopEditorDelete", "PopFrontSeach",
                                      "PopNextSearch", "PopListSearch", "PopEditorFileInsert", "PopFCheck",
                                      "PopFCheckAll", "PopStpSave", "PopDncSave"}));
  // The drawing popup has 13 leaves. PopStpBar is flagged as a separator, so it is not one of
  // them.
  EXPECT_EQ(LeavesInMenuOrder(TreeRoot(MenuTree::DrawingPopup)).size(), 13u);
  EXPECT_TRUE(FindCommand("PopStpBar")->Has(kSeparator));
}

// Start-state flags: DrawStart starts disabled, DrawBreakPoint is always disabled, SpeedHigh,
// ViewXY and LineColor1 start checked while SpeedMid does not. LineColor6 is a radio item, LineNo
// and PopOp_Skip are checkable. Popup items run main menu commands through runs.
TEST(Commands, StartStatesFollowTheMenuDescription) {
  EXPECT_TRUE(FindCommand("DrawStart")->Has(kDisabledAtStart));
  EXPECT_TRUE(FindCommand("DrawBreakPoint")->Has(kAlwaysDisabled));
  EXPECT_TRUE(FindCommand("SpeedHigh")->Has(kCheckedAtStart));
  EXPECT_FALSE(FindCommand("SpeedMid")->Has(kCheckedAtStart));
  EXPECT_TRUE(FindCommand("ViewXY")->Has(kCheckedAtStart));
  EXPECT_TRUE(FindCommand("LineColor1")->Has(kCheckedAtStart));
  EXPECT_TRUE(FindCommand("LineColor6")->Has(kRadio));
  EXPECT_TRUE(FindCommand("LineNo")->Has(kCheckable));
  EXPECT_TRUE(FindCommand("PopOp_Skip")->Has(kCheckable));
  EXPECT_EQ(FindCommand("PopOp_Skip")->runs, "Op_Skip");
  EXPECT_EQ(FindCommand("PopFrontSeach")->runs, "BeforePro");
}

TEST(Commands, CaptionsAreShiftJisBytes) {
  // "新規作成(&N)" and the half-width katakana of "ﾌｧｲﾙ(&F)".
  EXPECT_EQ(CaptionSjis(*FindCommand("FileNew")), "\x90\x56\x8B\x4B\x8D\xEC\x90\xAC(&N)");
  EXPECT_EQ(CaptionSjis(*FindCommand("FileMenu")), "\xCC\xA7\xB2\xD9(&F)");
  // Scr1 has no caption in the table, so its Shift-JIS caption is empty.
  EXPECT_EQ(CaptionSjis(*FindCommand("Scr1")), "");
}

}  // namespace
}  // namespace osmet
