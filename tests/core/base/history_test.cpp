/*
 * Tests MenuCaption, which prefixes "&n " and doubles every '&' of the text, and AddToHistory,
 * which puts a path at the top of a TKStrings list. When the path is already listed, AddToHistory
 * moves that entry up instead of duplicating it. It keeps at most nine entries and saves the list
 * to the history file with CR LF after each line.
 */
#include "base/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace osmet {
namespace {

// An empty text gives an empty caption whatever the number, and numbers above 9 are written in
// full.
TEST(MenuCaptionTest, NumbersTheTextAndDoublesAmpersands) {
  const struct {
    int n;
    std::string text;
    std::string caption;
  } cases[] = {
      {1, "/nc/a.nc", "&1 /nc/a.nc"},
      {1, "R&D/a&b.nc", "&1 R&&D/a&&b.nc"},
      {3, "&&", "&3 &&&&"},
      {12, "x", "&12 x"},
      {5, "", ""},
      {2, "\x95\x5C&\x83\x41", "&2 \x95\x5C&&\x83\x41"},  // Shift-JIS bytes pass unchanged
  };
  for (const auto& c : cases) EXPECT_EQ(MenuCaption(c.n, c.text), c.caption) << c.text;
}

class AddToHistoryTest : public ::testing::Test {
 protected:
  static TKStrings ListOf(const std::vector<std::string>& lines) {
    TKStrings list;
    for (const auto& line : lines) list.Add(line);
    return list;
  }

  test::TempDir dir_;
  // dir_ is declared first, so the folder exists before file_ is built from it.
  const std::string file_ = dir_.File("OsmetWin.Hst");
};

TEST_F(AddToHistoryTest, NewPathGoesToTheTop) {
  TKStrings list = ListOf({"b", "a"});
  AddToHistory(file_, list, "c");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(AddToHistoryTest, TheNinthEntryIsDroppedWhenTheListIsFull) {
  TKStrings list = ListOf({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  AddToHistory(file_, list, "new");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"new", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(AddToHistoryTest, AnOverlongListIsCutToNine) {
  TKStrings list = ListOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"});
  AddToHistory(file_, list, "new");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"new", "1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST_F(AddToHistoryTest, AKnownPathMovesToTheTop) {
  TKStrings list = ListOf({"a", "b", "c", "d"});
  AddToHistory(file_, list, "c");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"c", "a", "b", "d"}));
  // Adding the top entry again leaves the order unchanged.
  AddToHistory(file_, list, "c");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"c", "a", "b", "d"}));
}

// Entries are compared with case, so "/nc/A.nc" stays as a second entry.
TEST_F(AddToHistoryTest, PathsDifferingInCaseAreDifferentEntries) {
  TKStrings list = ListOf({"/nc/A.nc"});
  AddToHistory(file_, list, "/nc/a.nc");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"/nc/a.nc", "/nc/A.nc"}));
}

TEST_F(AddToHistoryTest, SavesOnePathPerLineWithCrLf) {
  TKStrings list = ListOf({"/nc/b.nc", "/nc/a.nc"});
  AddToHistory(file_, list, "/nc/a.nc");
  // The saved file holds the updated list, with the re-added path first.
  EXPECT_EQ(dir_.Read("OsmetWin.Hst"), "/nc/a.nc\r\n/nc/b.nc\r\n");
}

}  // namespace
}  // namespace osmet
