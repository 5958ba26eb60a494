// The replace-post table: reading a ".pst" file and applying it to blocks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "options/osmet_op.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace osmet {
namespace {

// Shift-JIS characters whose trail byte looks like a separator or a letter.
const std::string kSo = cp932::FromUtf8("ソ");  // 83 5C: trail byte '\'
// A line made of this character alone holds no real '@', so it gives no entry (the last parse
// case).
const std::string kXa = cp932::FromUtf8("ァ");  // 83 40: trail byte '@'
// Used to show that searching for 'X' does not match inside this character.
const std::string kSu = cp932::FromUtf8("ス");  // 83 58: trail byte 'X'

// Ends every line with CR LF, the way the .pst files in these tests are written.
std::string PostFile(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The search text runs up to the first '@' that starts a character; a '\' just before it marks the
// entry as end-anchored and is dropped from the search. '=' separates only when there is no '@',
// and ';' in the replacement becomes CR LF. An empty line, one with no separator, or one starting
// with a separator gives no entry.
TEST(PostTable, LinesAreSplitIntoSearchTextAnchorAndReplacement) {
  struct Case {
    std::string line;
    bool entry;
    std::string search;
    bool endAnchored;
    std::string replacement;
  };
  const Case cases[] = {
      {"G05.1\\@G05", true, "G05.1", true, "G05"},
      {"A=B;C", true, "A", false, "B\r\nC"},
      {"A@", true, "A", false, ""},
      {kSo + "@" + kSo, true, kSo, false, kSo},
      {"@A", false, "", false, ""},
      {"=A", false, "", false, ""},
      {"", false, "", false, ""},
      {kXa, false, "", false, ""},
  };
  for (const Case& c : cases) {
    // has_value is false exactly for the lines the table skips.
    const auto entry = ParsePostLine(c.line);
    ASSERT_EQ(entry.has_value(), c.entry) << c.line;
    if (!entry) continue;
    EXPECT_EQ(entry->Search, c.search) << c.line;
    EXPECT_EQ(entry->EndAnchored, c.endAnchored) << c.line;
    EXPECT_EQ(entry->Replacement, c.replacement) << c.line;
  }
}

TEST(PostTable, AppliesEachEntryAsDocumented) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string block;
    std::string expected;
  };
  // Worked case: "G05.1\@G05" on "G05.1X1.G05.1" replaces only the G05.1 that ends the block,
  // giving "G05.1X1.G05". Entries run in file order, each on the previous result, so A@B then B@C
  // turns A into C. Each entry applies once, so A@AA gives AA and does not keep growing.
  const Case cases[] = {
      {"end-anchored entry at the end", {"G05.1\\@G05"}, "X1.G05.1", "X1.G05"},
      {"end-anchored entry elsewhere", {"G05.1\\@G05"}, "G05.1X1.", "G05.1X1."},
      {"end-anchored entry: the occurrence at the end", {"G05.1\\@G05"}, "G05.1X1.G05.1", "G05.1X1.G05"},
      {"only the first occurrence", {"M6@M06"}, "M6X1.M6", "M06X1.M6"},
      {"'=' when there is no '@', ';' gives CR LF", {"A=B;C"}, "XA", "XB\r\nC"},
      {"'@' wins over an earlier '='", {"A=1@B"}, "A=1", "B"},
      {"line beginning with '@' is skipped", {"@A=B"}, "A", "A"},
      {"line beginning with '=' is skipped", {"=A"}, "A", "A"},
      {"line without separator is skipped", {"ABC"}, "ABC", "ABC"},
      {"entries apply in order to the result", {"A@B", "B@C"}, "A", "C"},
      {"each entry applies once", {"A@AA"}, "A", "AA"},
      {"empty replacement deletes", {"/@"}, "/N10", "N10"},
      {"trail byte '\\' is no end anchor", {kSo + "@Y"}, kSo + "1", "Y1"},
      {"trail byte '@' is no separator", {kXa + "1@Z"}, kXa + "1", "Z"},
      {"trail byte of the block is no match", {"X@Y"}, kSu + "X", kSu + "Y"},
      {"end anchor needs a character start", {"X\\@Y"}, kSu, kSu},
      {"';' inside a double-byte replacement", {"A@" + kXa + ";" + kSo}, "A", kXa + "\r\n" + kSo},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    test::FakeUi ui;
    TOsmetOp op;
    // dir.Write returns the path of the file it wrote, which LoadPostTable takes together with the
    // UI for its messages.
    op.LoadPostTable(dir.Write("post.pst", PostFile(c.lines)), ui);
    EXPECT_EQ(op.ApplyPostTable(c.block), c.expected) << c.what;
    // ReplacementHappened must be true exactly when the text changed. LastBlock must keep the
    // input from before replacement.
    EXPECT_EQ(op.ReplacementHappened(), c.block != c.expected) << c.what;
    EXPECT_EQ(op.LastBlock(), c.block) << c.what;
    EXPECT_TRUE(ui.shown.empty()) << c.what;
  }
}

// 120 entries are offered; reading stops after 99 with one error message, and the 99 entries read
// stay in force.
TEST(PostTable, TooManyEntriesStopReadingWithAMessageAndKeepWhatWasRead) {
  std::vector<std::string> lines;
  // Lines "#1#@<1>" through "#120#@<120>". Each search is distinct, so the result shows which
  // entries were kept.
  for (int i = 1; i <= 120; ++i) lines.push_back("#" + std::to_string(i) + "#@<" + std::to_string(i) + ">");
  test::TempDir dir;
  test::FakeUi ui;
  TOsmetOp op;
  op.LoadPostTable(dir.Write("post.pst", PostFile(lines)), ui);

  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::TooManyPostEntries));
  ASSERT_EQ(op.PostTable().Count(), 99u);
  EXPECT_EQ(op.PostTable().Entry(98).Search, "#99#");
  // #1# and #99# are replaced; #100# lies past the limit and stays as written.
  EXPECT_EQ(op.ApplyPostTable("#1##99##100#"), "<1><99>#100#");
}

TEST(PostTable, FewerEntriesThanTheLimitGiveNoMessage) {
  std::vector<std::string> lines(98, "A@B");
  // This line has neither '@' nor '=', so it is skipped. The 99 lines give only 98 entries, below
  // the limit, so there is no message.
  lines.insert(lines.begin() + 10, "skipped line");
  test::TempDir dir;
  test::FakeUi ui;
  TOsmetOp op;
  op.LoadPostTable(dir.Write("post.pst", PostFile(lines)), ui);
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(op.PostTable().Count(), 98u);
}

// Both an empty path and a missing file empty the table and clear the replacement flag left by the
// earlier apply.
TEST(PostTable, EmptyNameOrMissingFileClearsTheTable) {
  test::TempDir dir;
  test::FakeUi ui;
  const std::string post = dir.Write("post.pst", PostFile({"A@B"}));
  for (const std::string& path : {std::string(), dir.File("missing.pst")}) {
    TOsmetOp op;
    // A one-entry table is loaded and applied first, so ReplacementHappened is true before the
    // reload.
    op.LoadPostTable(post, ui);
    ASSERT_EQ(op.PostTable().Count(), 1u);
    op.ApplyPostTable("A");
    ASSERT_TRUE(op.ReplacementHappened());

    op.LoadPostTable(path, ui);
    EXPECT_EQ(op.PostTable().Count(), 0u);
    EXPECT_FALSE(op.ReplacementHappened());
    EXPECT_EQ(op.ApplyPostTable("A"), "A");
  }
}

}  // namespace
}  // namespace osmet
