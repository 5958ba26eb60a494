/*
 * Tests the menu stream. The text starts with the header line "OsmetMenuStream 1", then has one
 * line per menu item in menu order. Each line gives the depth from 1, the name, the caption from a
 * callback and the shortcut text, separated by tabs. ReadMenuStream rebuilds a ShortcutMap from
 * such text, or refuses it whole.
 */
#include "app/menu_stream.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace osmet {
namespace {

TEST(MenuStreamTest, EntriesInMenuOrderWithDepthCaptionAndShortcut) {
  const ShortcutMap shortcuts({
      {"FileMenu", {}, {{"FileNew", *ParseShortcut("Ctrl+N"), {}}, {"Sub", {}, {{"Deep", {}, {}}}}}},
      {"Lone", *ParseShortcut("F5"), {}},
  });
  const std::string text =
      MenuStreamText(shortcuts, [](std::string_view name) { return "<" + std::string(name) + ">"; });
  // Items without a shortcut still end with a tab before the line break, so every line has four
  // fields.
  EXPECT_EQ(text,
            "OsmetMenuStream 1\r\n"
            "1\tFileMenu\t<FileMenu>\t\r\n"
            "2\tFileNew\t<FileNew>\tCtrl+N\r\n"
            "2\tSub\t<Sub>\t\r\n"
            "3\tDeep\t<Deep>\t\r\n"
            "1\tLone\t<Lone>\tF5\r\n");
}

}  // namespace
}  // namespace osmet

namespace osmet {
namespace {

TEST(MenuStreamTest, ReadingGivesBackNamesCaptionsShortcutsAndNesting) {
  const ShortcutMap written;  // the workbench's menu
  const std::string text = MenuStreamText(written, [](std::string_view name) {
    // FileSave's caption holds a tab of its own, which must come back intact.
    return name == "FileSave" ? std::string("Save\tas tab") : "[" + std::string(name) + "]";
  });
  const std::optional<ShortcutMap> read = ReadMenuStream(text);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->TopLevel().size(), written.TopLevel().size());
  const KeyMenuItem& file = read->TopLevel()[0];
  EXPECT_EQ(file.name, "FileMenu");
  EXPECT_EQ(file.caption, "[FileMenu]");
  EXPECT_EQ(file.items.size(), written.TopLevel()[0].items.size());
  EXPECT_EQ(read->Of("FileSave"), *ParseShortcut("Ctrl+S"));
  EXPECT_EQ(read->Of("EditRedo"), *ParseShortcut("Shift+Alt+BkSp"));
  // FileSave is the fourth item of the file menu; its tabbed caption is read back whole.
  EXPECT_EQ(file.items[3].caption, "Save\tas tab");
  // Third level: "ﾌｫｰﾏｯﾄﾁｪｯｸ(&F)" holds its two items.
  const KeyMenuItem& edit = read->TopLevel()[1];
  const auto check = std::find_if(edit.items.begin(), edit.items.end(),
                                  [](const KeyMenuItem& item) { return item.name == "EditFormatCheck"; });
  ASSERT_NE(check, edit.items.end());
  ASSERT_EQ(check->items.size(), 2u);
  EXPECT_EQ(check->items[1].name, "FCheckAll");
  // Written again, the stream is the same.
  EXPECT_EQ(MenuStreamText(*read, [&](std::string_view name) {
              // Searches depth first by passing itself along, and returns the first caption found
              // for the name.
              const auto find = [&](const auto& self, const std::vector<KeyMenuItem>& items) -> std::string {
                for (const KeyMenuItem& item : items) {
                  if (item.name == name) return item.caption;
                  if (std::string found = self(self, item.items); !found.empty()) return found;
                }
                return {};
              };
              return find(find, read->TopLevel());
            }),
            text);
}

TEST(MenuStreamTest, WhatIsNoMenuStreamIsRefusedWhole) {
  // Refused: empty text, a wrong version, a missing header, a first depth other than 1, a depth
  // jump of more than one, depth 0, a depth that is not a number, too few fields, and a shortcut
  // that does not parse.
  const char* refused[] = {
      "",
      "OsmetMenuStream 2\r\n1\tA\tA\t\r\n",
      "1\tA\tA\t\r\n",
      "OsmetMenuStream 1\r\n2\tA\tA\t\r\n",                  // starts below the top
      "OsmetMenuStream 1\r\n1\tA\tA\t\r\n3\tB\tB\t\r\n",     // skips a level
      "OsmetMenuStream 1\r\n0\tA\tA\t\r\n",
      "OsmetMenuStream 1\r\nx\tA\tA\t\r\n",
      "OsmetMenuStream 1\r\n1\tA\tA\r\n",                    // three fields
      "OsmetMenuStream 1\r\n1\tA\tA\tCtrl+Nonsense\r\n",
      "OsmetMenuStream 1\r\n1\tA\r\n",
  };
  for (const char* text : refused) EXPECT_FALSE(ReadMenuStream(text)) << text;

  // Accepted despite LF-only line ends, an empty line between items, and an empty caption on "A".
  const auto deep = ReadMenuStream("OsmetMenuStream 1\n1\tA\t\t\n2\tB\tb\t\n3\tC\tc\t\n4\tD\td\tCtrl+D\n\n1\tE\te\tF2\n");
  ASSERT_TRUE(deep);  // four levels are read; the settings program stops its tree there
  EXPECT_EQ(deep->TopLevel()[0].items[0].items[0].items[0].shortcut, *ParseShortcut("Ctrl+D"));
  EXPECT_EQ(deep->TopLevel()[1].caption, "e");
  EXPECT_EQ(deep->TopLevel()[0].caption, "");
}

}  // namespace
}  // namespace osmet
