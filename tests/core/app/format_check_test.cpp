/*
 * Tests the NC format check. FormatLine turns one CP932 line into the tokenizer's spacing or
 * returns a fault with its message. FormatCheckLine applies it to one editor row, and
 * FormatCheckAll applies it to every row as a single replacement. The fixture types five lines and
 * clears the modified flag. Each test then checks the text, caret, modified flag, replacement
 * count, update depth, progress calls and shown messages through FakeEditor and FakeUi.
 */
#include "app/format_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "support/fake_editor.h"
#include "support/fake_ui.h"

namespace osmet {
namespace {

using test::FakeEditor;
using test::FakeUi;

// End column of the protected program number in the first dialect: "O0012" fills columns 0 to 4,
// so row 0 keeps those five bytes.
constexpr std::size_t kNumberEnd = 5;
const FormatCheckSettings kSettings{LexerSettings{}, kNumberEnd};

struct LineCase {
  std::string line;  // UTF-8
  std::string formatted;
};

// The cases put one blank between NC words and drop blanks inside expressions and brackets.
// Comment text keeps its own blanks, "GO" becomes "GOTO", and a line of blanks comes out empty.
TEST(FormatCheckTest, LinesComeOutInTheTokenizersSpacing) {
  const LineCase cases[] = {
      {"G01X10.Y-5.(SIDE)", "G01 X10. Y-5. (SIDE)"},
      {"#1=#2+1", "#1=#2+1"},
      {"X1.Y2.#100=3", "X1. Y2. #100=3"},
      {"#1 = #2 + 1", "#1=#2+1"},
      {"G00 X 1. ( TOOL  CHANGE )", "G00 X1. ( TOOL  CHANGE )"},
      {"N10G65P9010A1.(工具 交換)", "N10 G65 P9010 A1. (工具 交換)"},
      {"IF[#1 GT 0]THEN#2=5", "IF[#1GT0] THEN #2=5"},
      {"/M01", "/ M01"},
      {"GO10", "GOTO10"},
      {"   ", ""},
  };
  for (const LineCase& c : cases) {
    // The test lines are UTF-8, but FormatLine works on CP932 bytes, so they are converted on the
    // way in and converted back for the comparison.
    const FormattedLine result = FormatLine(cp932::FromUtf8(c.line), LexerSettings{});
    EXPECT_FALSE(result.fault) << c.line;
    EXPECT_EQ(cp932::ToUtf8(result.text), c.formatted) << c.line;
  }
}

TEST(FormatCheckTest, ACharacterOutsidePrintableAsciiOutsideACommentIsTheTokenizersFault) {
  // The same double-byte characters pass inside a comment, as in the N10 case above; outside one
  // they make the tokenizer fail.
  const FormattedLine result = FormatLine(cp932::FromUtf8("G01X1.工具"), LexerSettings{});
  ASSERT_TRUE(result.fault);
  EXPECT_EQ(result.fault->id, MsgId::InvalidCharacter);
  // The fault carries both an id and the catalog text for that id, so callers can show it without
  // looking it up again.
  EXPECT_EQ(result.fault->textSjis, MessageText(MsgId::InvalidCharacter));
}

class FormatCheckEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The modified flag is cleared after typing, so a test can tell whether the check itself
    // marked the document changed.
    editor_.Type({"O0012(ABC)", "G90G54G00X0Y0", "", "G01X10.F100(CUT)", "M30"});
    editor_.SetModified(false);
  }

  FakeEditor editor_;
  FakeUi ui_;
};

TEST_F(FormatCheckEditorTest, TheCaretLineIsRewrittenInPlaceAndTheCaretStaysOnItsRow) {
  // Row 3 gets longer when it is formatted, but the caret must stay at row 3, column 6 rather than
  // move with the replaced text.
  editor_.SetCaret({3, 6});
  EXPECT_EQ(FormatCheckLine(editor_, 3, ui_, kSettings), FormatCheckOutcome::Done);
  EXPECT_EQ(editor_.Joined(), "O0012(ABC)\nG90G54G00X0Y0\n\nG01 X10. F100 (CUT)\nM30");
  EXPECT_EQ(editor_.Caret(), (TextPosition{3, 6}));
  EXPECT_TRUE(editor_.IsModified());
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(FormatCheckEditorTest, AnEmptyLineIsLeftAlone) {
  // Row 2 is empty: no replacement is made, so the document stays unmodified.
  EXPECT_EQ(FormatCheckLine(editor_, 2, ui_, kSettings), FormatCheckOutcome::Done);
  EXPECT_EQ(editor_.replacements, 0);
  EXPECT_FALSE(editor_.IsModified());
}

TEST_F(FormatCheckEditorTest, AnInvalidCharacterLeavesTheLineAndShowsTheTokenizersMessage) {
  // Type replaces the whole text; row 1 holds double-byte characters outside a comment.
  editor_.Type({"O0012", cp932::FromUtf8("G01X1.工具")});
  const std::string before = editor_.Joined();
  EXPECT_EQ(FormatCheckLine(editor_, 1, ui_, kSettings), FormatCheckOutcome::InvalidCharacter);
  EXPECT_EQ(editor_.Joined(), before);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::InvalidCharacter));
}

// Row 0 starts with the protected program number: it is kept byte for byte.
// In the second dialect the "/" would move behind a blank, so the line stays.
TEST_F(FormatCheckEditorTest, TheProgramNumberOfRowZeroIsNeverChanged) {
  struct Case {
    std::string line;
    char letter;
    std::size_t numberEnd;
    std::string expected;
  };
  const Case cases[] = {
      {"O0012(ABC)", 'O', 5, "O0012 (ABC)"},
      {"O0012G90G00X0", 'O', 5, "O0012 G90 G00 X0"},
      {"L0010/ABC", 'L', 6, "L0010/ABC"},
      {"L0010/", 'L', 6, "L0010/"},
  };
  for (const Case& c : cases) {
    // Only the program letter of the lexer settings varies between the cases, together with the
    // number end column.
    const FormatCheckSettings settings{LexerSettings{0, false, c.letter}, c.numberEnd};
    // Each case retypes the text so that row 0 starts unformatted before both calls.
    editor_.Type({c.line, "G01X1."});
    EXPECT_EQ(FormatCheckLine(editor_, 0, ui_, settings), FormatCheckOutcome::Done);
    EXPECT_EQ(editor_.Line(0), c.expected);
    // FormatCheckAll on a row 0 that is already formatted must give the same row again, while row
    // 1 still gets its blank.
    EXPECT_EQ(FormatCheckAll(editor_, ui_, settings), FormatCheckOutcome::Done);
    EXPECT_EQ(editor_.Joined(), c.expected + "\nG01 X1.");
  }
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(FormatCheckEditorTest, AllLinesAreReplacedAsOneEditInsideOneBatch) {
  editor_.SetCaret({4, 2});
  EXPECT_EQ(FormatCheckAll(editor_, ui_, kSettings), FormatCheckOutcome::Done);
  EXPECT_EQ(editor_.Joined(), "O0012 (ABC)\nG90 G54 G00 X0 Y0\n\nG01 X10. F100 (CUT)\nM30");
  EXPECT_EQ(editor_.replacements, 1);
  // A depth of 1 at the replacement means the single replacement ran inside exactly one update
  // bracket, and the depth of 0 afterwards means the bracket was closed.
  EXPECT_EQ(editor_.updateDepthAtReplace, 1);
  EXPECT_EQ(editor_.updateDepth, 0);
  EXPECT_EQ(editor_.Caret(), (TextPosition{4, 2}));
  // One progress step per line, and the window closed again.
  EXPECT_EQ(ui_.progressShown, 1);
  // Five progress calls for the five lines, with the progress window shown once and ended once.
  EXPECT_EQ(ui_.progressCalls, 5);
  EXPECT_EQ(ui_.progressEnded, 1);
  EXPECT_TRUE(ui_.shown.empty());
}

TEST_F(FormatCheckEditorTest, StoppingTheCheckOfAllLinesLeavesTheText) {
  const std::string before = editor_.Joined();
  // FakeUi reports a stop on the second progress call. The text is left untouched and the progress
  // window still ends, with one abort message.
  ui_.stopAtProgressCall = 2;
  EXPECT_EQ(FormatCheckAll(editor_, ui_, kSettings), FormatCheckOutcome::Aborted);
  EXPECT_EQ(editor_.Joined(), before);
  EXPECT_EQ(editor_.replacements, 0);
  EXPECT_FALSE(editor_.IsModified());
  EXPECT_EQ(ui_.progressEnded, 1);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, cp932::FromUtf8("中断しました！"));
}

TEST_F(FormatCheckEditorTest, AnInvalidCharacterInAnyLineLeavesTheWholeText) {
  // The tab in row 2 is an invalid character outside a comment. One bad line keeps every other
  // line unformatted too, with no partial replacement.
  editor_.Type({"O0012", "G01X1.", "X2.\tY3.", "M30"});
  editor_.SetModified(false);
  const std::string before = editor_.Joined();
  EXPECT_EQ(FormatCheckAll(editor_, ui_, kSettings), FormatCheckOutcome::InvalidCharacter);
  EXPECT_EQ(editor_.Joined(), before);
  EXPECT_FALSE(editor_.IsModified());
  EXPECT_EQ(ui_.progressEnded, 1);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::InvalidCharacter));
}

}  // namespace
}  // namespace osmet
