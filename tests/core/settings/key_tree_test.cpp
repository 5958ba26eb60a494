/*
 * Tests the key-assignment tree built over a ShortcutMap. It covers the display captions of
 * special menu entries, which combinations the key edit takes, and the rows and text of the tree.
 * Assign is checked to refuse shortcuts that are taken, unassignable or not taken by the key edit,
 * showing its reason through a FakeUi. Key files saved from one tree are loaded into another.
 * Helpers parse shortcuts from text and build menu items from UTF-8 captions.
 */
#include "settings/key_tree.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp932.h"
#include "base/messages.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// value() throws on text that does not parse, so a mistyped shortcut fails the test; "" is used
// for no shortcut.
Shortcut Keys(const char* text) { return ParseShortcut(text).value(); }

KeyMenuItem Item(const char* name, const char* captionUtf8, const char* shortcut = "",
                 std::vector<KeyMenuItem> items = {}) {
  return {name, Keys(shortcut), std::move(items), cp932::FromUtf8(captionUtf8)};
}

// Group placeholders, history entries, separators and empty script slots get fixed display texts,
// while ordinary captions show unchanged. The assigned-shortcut message must keep full-width
// blanks around its %s.
TEST(KeyTreeTest, ShownCaptionsOfTheSpecialEntries) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  for (const Case& c : {Case{"(ｸﾞﾙｰﾌﾟ1)", "-----ｸﾞﾙｰﾌﾟ未登録-----"}, Case{"&1", "----- ﾌｧｲﾙの履歴 -----"},
                        Case{"-", "----------------------"}, Case{"", "-----ｽｸﾘﾌﾟﾄ未登録-----"},
                        Case{"上書き保存(&S)", "上書き保存(&S)"}}) {
    EXPECT_EQ(cp932::ToUtf8(ShownCaption(cp932::FromUtf8(c.caption))), c.shown);
  }
  EXPECT_EQ(MessageText(MsgId::SeparatorEntry), std::string(22, '-'));
  EXPECT_NE(MessageText(MsgId::ShortcutAlreadyAssigned).find("\x81\x40%s\x81\x40"), std::string::npos);  // full-width blanks
}

// The key edit takes no key at all, or combinations with Ctrl, Alt or a function key. Plain or
// Shift-only letters, digits, Del and Esc are refused.
TEST(KeyTreeTest, KeyEditTakesCombinationsWithCtrlAltOrAFunctionKey) {
  for (const char* taken : {"", "Ctrl+A", "Alt+X", "Shift+F7", "F5", "Shift+Ctrl+Del", "Shift+Alt+BkSp"}) {
    EXPECT_TRUE(KeyEditTakes(Keys(taken))) << taken;
  }
  for (const char* refused : {"A", "Shift+A", "Del", "Shift+Esc", "5"}) {
    EXPECT_FALSE(KeyEditTakes(Keys(refused))) << refused;
  }
}

// Top-level items are level 1. Text indents each further level by two spaces and appends a tab and
// the shortcut when there is one. RowNamed finds FileSave though the name is written in lower case
// here.
TEST(KeyTreeTest, RowsOfTheWorkbenchMenuWithTheirShortcuts) {
  const KeyTree tree{ShortcutMap()};
  const std::vector<KeyTreeRow> rows = tree.Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(cp932::ToUtf8(rows[0].shownCaptionSjis), "ﾌｧｲﾙ(&F)");
  EXPECT_EQ(rows[0].level, 1);
  const auto save = tree.RowNamed("filesave");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->level, 2);
  EXPECT_EQ(save->shortcut, Keys("Ctrl+S"));
  const std::string text = tree.Text();
  // Takes the first two lines of the text.
  EXPECT_EQ(cp932::ToUtf8(text.substr(0, text.find('\n', text.find('\n') + 1) + 1)),
            "ﾌｧｲﾙ(&F)\n  新規作成(&N)\tCtrl+N\n");
  EXPECT_NE(cp932::ToUtf8(text).find("\n    ｶｰｿﾙ行のみ(&C)\n"), std::string::npos);  // third level
  EXPECT_NE(cp932::ToUtf8(text).find("\n  ----- ﾌｧｲﾙの履歴 -----\n"), std::string::npos);
}

TEST(KeyTreeTest, FourthLevelStopsTheTreeWithItsMessage) {
  // An item nesting a fourth level shows one error and stops the build there. The third-level item
  // is still a row, but its child and every later item are dropped.
  const KeyTree tree{ShortcutMap({
      Item("File", "ﾌｧｲﾙ", "", {Item("Open", "開く", "Ctrl+O")}),
      Item("View", "表示", "", {Item("Zoom", "拡大", "", {Item("Levels", "段階", "", {Item("L1", "1")})})}),
      Item("Help", "ﾍﾙﾌﾟ"),
  })};
  test::FakeUi ui;
  const std::vector<KeyTreeRow> rows = tree.Rows(&ui);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::MenuNestingTooDeep));
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
  ASSERT_EQ(rows.size(), 5u);  // File, Open, View, Zoom, Levels; not L1 nor Help
  EXPECT_EQ(cp932::ToUtf8(rows.back().shownCaptionSjis), "段階");
}

class KeyAssignTest : public ::testing::Test {
 protected:
  // Each test starts from the default workbench map and a fresh FakeUi.
  KeyAssignTest() : tree_(ShortcutMap()) {}

  bool Assign(const char* name, const char* shortcut) {
    // Looks the row up by item name and passes its path; value() makes an unknown name fail the
    // test.
    return tree_.Assign(tree_.RowNamed(name).value().path, Keys(shortcut), ui_);
  }
  Shortcut Of(const char* name) { return tree_.Menu()->Of(name); }

  KeyTree tree_;
  test::FakeUi ui_;
};

TEST_F(KeyAssignTest, ShortcutTakenByAnotherItemNamesThatItem) {
  // A refused assignment leaves the old shortcut in place and names the holder by its caption in
  // the message.
  EXPECT_FALSE(Assign("FileNew", "Ctrl+S"));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(cp932::ToUtf8(ui_.shown[0].text), "このｼｮｰﾄｶｯﾄは既に　上書き保存(&S)　に割り当て済みです！");
  EXPECT_EQ(Of("FileNew"), Keys("Ctrl+N"));
}

TEST_F(KeyAssignTest, FreeShortcutsAndNoneAreAssigned) {
  // Clearing FileSave frees Ctrl+S for FileNew, and none of these assignments shows a message.
  EXPECT_TRUE(Assign("ProgramList", "Ctrl+F5"));
  EXPECT_EQ(Of("ProgramList"), Keys("Ctrl+F5"));
  EXPECT_TRUE(Assign("FileSave", ""));
  EXPECT_EQ(Of("FileSave"), Shortcut{});
  EXPECT_TRUE(Assign("FileNew", "Ctrl+S"));  // free now
  EXPECT_TRUE(Assign("FileCloseOpen", "Shift+F11"));
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(KeyAssignTest, ItemsWithoutAShortcutOfTheirOwnRefuse) {
  // History, script, submenu and check entries cannot hold a shortcut, and each refuses with
  // exactly one message.
  for (const char* name : {"Hist1", "Scr1", "FileMenu", "EditFormatCheck"}) {
    SCOPED_TRACE(name);
    ui_.shown.clear();
    EXPECT_FALSE(Assign(name, "Ctrl+Q"));
    ASSERT_EQ(ui_.shown.size(), 1u);
    EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::ShortcutNotAssignable));
  }
}

TEST_F(KeyAssignTest, CombinationsTheKeyEditDoesNotTakeAreRefused) {
  // Shift+A is refused by the key check even though it is free, and the old Ctrl+N stays; Shift+F2
  // passes because it has a function key.
  EXPECT_FALSE(Assign("FileNew", "Shift+A"));
  EXPECT_EQ(Of("FileNew"), Keys("Ctrl+N"));
  EXPECT_TRUE(Assign("FileNew", "Shift+F2"));
}

TEST(KeyTreeDuplicateTest, ItemsOfTheSameCaptionDoNotCollide) {
  // Two items share one caption, and B takes A's Ctrl+Q without any message.
  KeyTree tree{ShortcutMap({Item("A", "同じ", "Ctrl+Q"), Item("B", "同じ")})};
  test::FakeUi ui;
  EXPECT_TRUE(tree.Assign(tree.RowNamed("B")->path, Keys("Ctrl+Q"), ui));
  EXPECT_TRUE(ui.shown.empty());
}

TEST(KeyTreeFileTest, KeyFilesRoundTripThroughTheTree) {
  test::TempDir dir;
  test::FakeUi ui;
  KeyTree tree{ShortcutMap()};
  // The file holds each item name and its shortcut text on CRLF-terminated lines. A
  // default-constructed tree is not available, has no rows and writes no file when saved.
  ASSERT_TRUE(tree.Assign(tree.RowNamed("Version")->path, Keys("Alt+V"), ui));
  tree.SaveKeyFile(dir.File("my.key"), ui);
  KeyTree other{ShortcutMap()};
  other.LoadKeyFile(dir.File("my.key"), ui);
  EXPECT_EQ(other.Menu()->Of("Version"), Keys("Alt+V"));
  EXPECT_NE(dir.Read("my.key").find("FileSave\r\nCtrl+S\r\n"), std::string::npos);

  KeyTree empty;
  EXPECT_FALSE(empty.Available());
  EXPECT_TRUE(empty.Rows().empty());
  empty.SaveKeyFile(dir.File("none.key"), ui);
  EXPECT_FALSE(std::filesystem::exists(dir.File("none.key")));
}

}  // namespace
}  // namespace osmet
