/*
 * Tests reading and writing the key file. The file is a list of CRLF line pairs: a menu item name,
 * then its shortcut text. LoadKeys matches names without regard to letter case against the leaves
 * of a ShortcutMap, in menu order, and sets their shortcuts. SaveKeys writes every leaf of the
 * main menu tree back the same way. A menu nested too deeply makes both stop with an error
 * message.
 */
#include "app/key_file.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/commands.h"
#include "base/errors.h"
#include "base/messages.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// optional::value throws on text that does not parse, so the helpers only take valid notation.
Shortcut Parsed(const char* text) { return ParseShortcut(text).value(); }

// A leaf has no subitems. The empty default text parses to the empty Shortcut.
KeyMenuItem Leaf(const char* name, const char* shortcut = "") { return {name, Parsed(shortcut), {}}; }

class KeyFileTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  test::FakeUi ui_;
};

TEST_F(KeyFileTest, PairsGiveLeavesTheirShortcuts) {
  ShortcutMap shortcuts;
  const std::string file = dir_.Write("OsmetWin.key",
                                      "filesave\r\nCtrl+S\r\n"         // any letter case
                                      "FILENEW\r\nShift+Ctrl+F2\r\n"   // replaces Ctrl+N
                                      "NoSuchItem\r\nCtrl+Q\r\n"       // ignored
                                      "ByougaSpeed\r\nCtrl+W\r\n"      // a submenu, not a leaf: ignored
                                      "EditUndo\r\n\r\n"               // empty: no shortcut
                                      "EditRedo\r\nCtrl+Nonsense\r\n"  // no shortcut either
                                      "Version\r\nalt+v\r\n"
                                      "FileExit\r\n");  // a name without its pair: ignored
  // A blank or unparsable shortcut line clears the leaf's shortcut instead of keeping the old one.
  LoadKeys(shortcuts, file, ui_);
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(shortcuts.Of("FileSave"), Parsed("Ctrl+S"));
  EXPECT_EQ(shortcuts.Of("FileNew"), Parsed("Shift+Ctrl+F2"));
  EXPECT_EQ(shortcuts.Of("ByougaSpeed"), Shortcut{});
  EXPECT_EQ(shortcuts.Of("EditUndo"), Shortcut{});
  EXPECT_EQ(shortcuts.Of("EditRedo"), Shortcut{});
  EXPECT_EQ(shortcuts.Of("Version"), Parsed("Alt+V"));
  // The trailing name has no shortcut line, so FileExit keeps its default Alt+X.
  EXPECT_EQ(shortcuts.Of("FileExit"), Parsed("Alt+X"));
  EXPECT_EQ(shortcuts.Of("FileOpen"), Parsed("Ctrl+O"));  // untouched
}

TEST_F(KeyFileTest, MissingFileChangesNothingAndSaysNothing) {
  ShortcutMap shortcuts;
  LoadKeys(shortcuts, dir_.File("absent.key"), ui_);
  EXPECT_TRUE(ui_.shown.empty());
  EXPECT_EQ(shortcuts.Of("FileSave"), Parsed("Ctrl+S"));
}

// Names match without regard to case, and the first leaf in menu order wins, so "Twin" takes F5
// before "twin". "sub" names a submenu, so it stays empty, while its leaf "deep" gets F7.
TEST_F(KeyFileTest, FirstLeafInMenuOrderTakesTheShortcut) {
  ShortcutMap shortcuts({
      {"Menu", {}, {Leaf("Twin"), {"Sub", {}, {Leaf("Deep")}}}},
      {"Lone"},  // a top-level entry without items is a leaf
      {"Other", {}, {Leaf("twin")}},
  });
  LoadKeys(shortcuts, dir_.Write("k", "TWIN\r\nF5\r\nlone\r\nF6\r\ndeep\r\nF7\r\nsub\r\nF8\r\n"), ui_);
  const auto& top = shortcuts.TopLevel();
  EXPECT_EQ(top[0].items[0].shortcut, Parsed("F5"));
  EXPECT_EQ(top[2].items[0].shortcut, Shortcut{});
  EXPECT_EQ(top[1].shortcut, Parsed("F6"));
  EXPECT_EQ(top[0].items[1].items[0].shortcut, Parsed("F7"));
  EXPECT_EQ(top[0].items[1].shortcut, Shortcut{});
}

// A menu with an item of the third level that has items of its own.
ShortcutMap TooDeepMenu() {
  // File > Open is fine, but View > Zoom > Levels > Level1 nests one level too far.
  return ShortcutMap({
      {"File", {}, {Leaf("Open", "Ctrl+O")}},
      {"View", {}, {{"Zoom", {}, {{"Levels", {}, {Leaf("Level1")}}}}}},
  });
}

TEST_F(KeyFileTest, TooDeepMenuStopsLoading) {
  ShortcutMap shortcuts = TooDeepMenu();
  // Even a valid pair for "Open" is not applied: the error comes before any change.
  LoadKeys(shortcuts, dir_.Write("k", "Open\r\nCtrl+P\r\n"), ui_);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::MenuNestingTooDeep));
  EXPECT_EQ(shortcuts.Of("Open"), Parsed("Ctrl+O"));
}

TEST_F(KeyFileTest, TooDeepMenuIsNotSaved) {
  const std::string path = dir_.Write("OsmetWin.key", "old\r\n");
  // The existing file keeps its old contents when the menu cannot be saved.
  SaveKeys(TooDeepMenu(), path, ui_);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::MenuNestingTooDeep));
  EXPECT_EQ(dir_.Read("OsmetWin.key"), "old\r\n");
}

TEST_F(KeyFileTest, SavedFileListsEveryLeafInMenuOrder) {
  const std::string path = dir_.File("OsmetWin.key");
  SaveKeys(ShortcutMap(), path, ui_);
  const std::string text = dir_.Read("OsmetWin.key");
  // Each leaf is a name line and a shortcut line, with an empty line for no shortcut. Submenus
  // such as ByougaSpeed are not written.
  EXPECT_TRUE(text.starts_with("FileNew\r\nCtrl+N\r\nFileOpen\r\nCtrl+O\r\nFileCloseOpen\r\n\r\nFileSave\r\n"));
  EXPECT_NE(text.find("\r\nEditRedo\r\nShift+Alt+BkSp\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nSpeedHigh\r\n\r\nSpeedMid\r\n"), std::string::npos);
  EXPECT_EQ(text.find("ByougaSpeed"), std::string::npos);
  EXPECT_TRUE(text.ends_with("\r\nVersion\r\n\r\n"));
  const auto leafCount = LeavesInMenuOrder(TreeRoot(MenuTree::Main)).size();
  // Two CRLF lines per leaf, so the newline count is twice the number of leaves in the main tree.
  EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), 2 * leafCount);
}

TEST_F(KeyFileTest, SaveThenLoadRestoresEveryShortcut) {
  ShortcutMap edited;
  const std::string path = dir_.File("OsmetWin.key");
  // The edits include clearing FileNew with an empty line, so the round trip also has to carry an
  // empty shortcut.
  LoadKeys(edited, dir_.Write("edits", "FileSave\r\nShift+Ctrl+Alt+S\r\nFileNew\r\n\r\nScr30\r\nCtrl+9\r\n"), ui_);
  SaveKeys(edited, path, ui_);

  ShortcutMap reloaded;
  LoadKeys(reloaded, path, ui_);
  EXPECT_TRUE(ui_.shown.empty());
  for (const Command* leaf : LeavesInMenuOrder(TreeRoot(MenuTree::Main))) {
    EXPECT_EQ(reloaded.Of(leaf->name), edited.Of(leaf->name)) << leaf->name;
  }
  EXPECT_EQ(reloaded.Of("Scr30"), Parsed("Ctrl+9"));
  EXPECT_EQ(reloaded.Of("FileNew"), Shortcut{});
}

TEST_F(KeyFileTest, WriteFailureIsReported) {
  // A write failure is thrown as IoError rather than shown through the UI.
  EXPECT_THROW(SaveKeys(ShortcutMap(), dir_.File("no-such-folder/OsmetWin.key"), ui_), IoError);
}

}  // namespace
}  // namespace osmet
