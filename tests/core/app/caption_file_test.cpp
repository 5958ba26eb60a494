/*
 * Checks the caption file reader. ParseCaptionFile turns Shift-JIS lines of "number separator
 * caption" into menu item and dialog renames, and drops lines that name nothing. ReadCaptionFile
 * loads such lines from a file. The tests write their lines in UTF-8 and convert them to
 * Shift-JIS, so the parser sees the bytes a real file holds.
 */
#include "app/caption_file.h"

#include <gtest/gtest.h>

#include "base/cp932.h"
#include "base/errors.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Each UTF-8 line is converted to Shift-JIS before it is added to the list.
TKStrings Lines(std::initializer_list<const char*> utf8Lines) {
  TKStrings lines;
  for (const char* line : utf8Lines) lines.Add(cp932::FromUtf8(line));
  return lines;
}

struct MenuCase {
  const char* line;  // UTF-8
  const char* item;  // nullptr: the line changes nothing
  const char* caption;
};

// Exactly one separator character after the number is dropped, and the rest of the line is the
// caption. That is why "100101  two blanks" keeps a leading blank. A separator with nothing after
// it, or a number alone, names nothing. 100011 and 101002 fall in the ranges but name no item.
const MenuCase kMenuCases[] = {
    {"100101 新しい文書", "FileNew", "新しい文書"},
    {"  100102:開く", "FileOpen", "開く"},                // blanks before the number, any separator
    {"+100101 x", "FileNew", "x"},                        // one sign at the start
    {"100101.4 x", "FileNew", "x"},                       // rounded
    {"100101.5 x", "FileOpen", "x"},                      // halves to even: 100102
    {"100101　全角の区切り", "FileNew", "全角の区切り"},  // a double-byte separator is one character
    {"101212 枠", "PopAutoScale", "枠"},                  // drawing pop-up menu
    {"100101  two blanks", "FileNew", " two blanks"},
    {"", nullptr, nullptr},
    {"#100101 comment", nullptr, nullptr},
    {"[100101 section]", nullptr, nullptr},
    {"100101", nullptr, nullptr},    // the number only
    {"100101 ", nullptr, nullptr},   // the separator only
    {"100011 x", nullptr, nullptr},  // names no item
    {"101002 x", nullptr, nullptr},
    {"+ x", nullptr, nullptr},  // a bare sign
    {"- x", nullptr, nullptr},
    {"abc", nullptr, nullptr},
    {"99999999999 x", nullptr, nullptr},  // no integer
};

// Each line is parsed alone. None of these lines renames a dialog, and each line that matches
// gives exactly one menu item.
TEST(CaptionFileTest, LinesRenameMenuItemsOrChangeNothing) {
  for (const MenuCase& c : kMenuCases) {
    SCOPED_TRACE(c.line);
    const CaptionOverrides overrides = ParseCaptionFile(Lines({c.line}));
    EXPECT_TRUE(overrides.dialogs.empty());
    if (c.item == nullptr) {
      EXPECT_TRUE(overrides.menuItems.empty());
      continue;
    }
    ASSERT_EQ(overrides.menuItems.size(), 1u);
    EXPECT_EQ(overrides.menuItems[0].command->name, c.item);
    EXPECT_EQ(overrides.menuItems[0].captionSjis, cp932::FromUtf8(c.caption));
  }
}

// Dialog numbers rename dialogs in file order. Two lines with the same menu number both stay in
// the list, so when the renames are applied in order the later caption wins.
TEST(CaptionFileTest, DialogNumbersRenameDialogsInFileOrder) {
  const CaptionOverrides overrides =
      ParseCaptionFile(Lines({"100001 バージョン", "100023=監視", "100101 a", "100101 b"}));
  ASSERT_EQ(overrides.dialogs.size(), 2u);
  EXPECT_EQ(overrides.dialogs[0].dialog->dialog, "TAboutBox");
  EXPECT_EQ(overrides.dialogs[0].captionSjis, cp932::FromUtf8("バージョン"));
  EXPECT_EQ(overrides.dialogs[1].dialog->dialog, "TWatchPropDlg");
  ASSERT_EQ(overrides.menuItems.size(), 2u);
  EXPECT_EQ(overrides.menuItems[1].captionSjis, "b");  // applied last, so it wins
}

// CR LF and LF line ends are both accepted, and the '#' line is skipped, leaving two renames.
TEST(CaptionFileTest, FileIsReadWithItsLineEnds) {
  test::TempDir dir;
  const std::string path = dir.Write("OsmetWin.mes", cp932::FromUtf8("# captions\r\n100115 おわり\r\n100200 E\n"));
  const CaptionOverrides overrides = ReadCaptionFile(path);
  ASSERT_EQ(overrides.menuItems.size(), 2u);
  EXPECT_EQ(overrides.menuItems[0].captionSjis, cp932::FromUtf8("おわり"));
  EXPECT_EQ(overrides.menuItems[1].command->name, "EditMenu");
}

// A folder path cannot be read as a file, so ReadCaptionFile throws IoError.
TEST(CaptionFileTest, UnreadableFileRaises) {
  test::TempDir dir;
  EXPECT_THROW(ReadCaptionFile(dir.Path()), IoError);
}

}  // namespace
}  // namespace osmet
