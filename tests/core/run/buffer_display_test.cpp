// The buffer strip: which lines it shows from the look-ahead records, how a
// line is formatted, and what a run sends to its view step by step.
#include "run/buffer_display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/colours.h"
#include "run_fixture.h"

namespace osmet::test {
namespace {

using Lines = std::vector<std::string>;

// Two distinct colours, so every expected line shows whether the strip treated it as the next
// block or as another.
constexpr Colour kNext = 0x0000FFFF;   // Color_Buffer1
constexpr Colour kOther = 0x00808000;  // Color_Buffer2

// Defaults plus the two strip colours. BufferLines reads its colours from this block.
OptionsBlock StripColours() {
  TOsmetOp op;
  op.SetSettingsDefaults();
  op.Options().SetColor_Buffer1(kNext);
  op.Options().SetColor_Buffer2(kOther);
  return op.Options();
}

// Only the first three records are filled; no strip case shows more than three lines.
LookAheadRecords Records(const std::string& first, const std::string& second, const std::string& third) {
  LookAheadRecords records{};
  records[0].DisplayText = first;
  records[1].DisplayText = second;
  records[2].DisplayText = third;
  return records;
}

// One strip case: the block counter, the row that runs next, the program's row count, and the two
// states that hide the strip.
struct LinesCase {
  const char* name;
  std::uint64_t blockCounter;
  std::size_t nextRow;
  std::size_t lineCount;
  bool suppressed;
  bool listActive;
  std::vector<BufferLine> expected;
};

TEST(BufferDisplay, LinesFollowTheNextRowAndTheRunState) {
  const LookAheadRecords records = Records("G0 X1. ", "G1 X2. ", "G1 X3. ");
  const LinesCase cases[] = {
      {"before the first block", 1, 1, 10, false, false, {}},
      {"suppressed", 5, 4, 10, true, false, {}},
      {"generated list active", 5, 4, 10, false, true, {}},
      {"mid program: executed, next, after",
       5,
       4,
       10,
       false,
       false,
       {{4, "G0 X1.", kOther}, {5, "G1 X2.", kNext}, {6, "G1 X3.", kOther}}},
      {"row 0 next (a call): next first",
       7,
       0,
       10,
       false,
       false,
       {{7, "G0 X1.", kNext}, {8, "G1 X2.", kOther}, {9, "G1 X3.", kOther}}},
      {"next is the last row", 5, 9, 10, false, false, {{4, "G0 X1.", kOther}, {5, "G1 X2.", kNext}}},
      {"caret past the last row", 5, 10, 10, false, false, {{4, "G0 X1.", kOther}}},
      {"row 0 next in a one-row program", 3, 0, 1, false, false, {{3, "G0 X1.", kNext}}},
  };
  const OptionsBlock options = StripColours();
  for (const LinesCase& c : cases) {
    const BufferSource source{records, c.blockCounter, c.nextRow, c.lineCount, c.suppressed, c.listActive};
    EXPECT_EQ(BufferLines(source, options), c.expected) << c.name;
  }
}

// The line text is the record's DisplayText without its trailing blank. A final lead byte whose
// trail byte was cut off is dropped as well.
TEST(BufferDisplay, TextLosesTheTrailingBlankAndHalfACharacter) {
  // "ｱ" is one byte; "あ" two (0x82 0xA0): the record's size limit may have
  // kept only the lead byte.
  const LookAheadRecords records = Records("G1 X1. ", "(\xB1\x82\xA0) ", std::string("(\x82\xA0\x82", 4));
  const OptionsBlock options = StripColours();
  const std::vector<BufferLine> lines = BufferLines(BufferSource{records, 2, 1, 5, false, false}, options);
  ASSERT_EQ(lines.size(), 3u);
  // A complete two-byte character is kept whole; only the blank goes.
  EXPECT_EQ(lines[1].Text, "(\xB1\x82\xA0)");
  // The four bytes end in a lone lead byte, which is removed, leaving three bytes.
  EXPECT_EQ(lines[2].Text, "(\x82\xA0");
}

// The number is right-aligned to four columns, followed by two blanks, then the text and ';'
// padded with blanks to width. "G0 X1.;" has 7 characters, so width 10 adds 3. Wider numbers and
// longer texts are written in full.
TEST(BufferDisplay, FormatPadsNumberAndBlock) {
  struct FormatCase {
    std::uint64_t number;
    const char* text;
    std::size_t width;
    const char* expected;
  };
  const FormatCase cases[] = {
      {1, "G0 X1.", 10, "   1  G0 X1.;   "},
      {12345, "M30", 4, "12345  M30;"},
      {42, "G1 X100. Y200.", 5, "  42  G1 X100. Y200.;"},  // never cut
      {0, "", 0, "   0  ;"},
  };
  for (const FormatCase& c : cases) {
    // The colour is 0; it does not appear in the formatted text.
    EXPECT_EQ(FormatBufferLine({c.number, c.text, 0}, c.width), c.expected) << c.text;
  }
}

// ---- What a run sends to the view

class BufferRun : public ::testing::Test {
 protected:
  // Every run test starts with the strip switched on; the last one turns it off again.
  BufferRun() { run.ops.Options().SetShowBuffer(true); }

  // Converts to UTF-8 so expectations can be plain literals.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const BufferLine& line : run.view.bufferLines) texts.push_back(cp932::ToUtf8(line.Text));
    return texts;
  }
  std::vector<std::uint64_t> Numbers() const {
    std::vector<std::uint64_t> numbers;
    for (const BufferLine& line : run.view.bufferLines) numbers.push_back(line.Number);
    return numbers;
  }

  RunFixture run;
};

// After the first Trace, O0001 has run and the strip shows rows 1..3: executed, next, after. Two
// more Traces leave G1 X20. F100 as executed. After the fourth, M30 is next with no row after it,
// so only two lines remain.
TEST_F(BufferRun, StepsShowExecutedNextAndAfter) {
  run.AddProgram(1, {"O0001", "G0 X10.", "G1 X20. F100", "G1 Y5.", "M30"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  EXPECT_TRUE(run.view.bufferLines.empty());  // before the first block
  run.controller.Trace();
  EXPECT_EQ(Texts(), (Lines{"O0001", "G0 X10.", "G1 X20. F100"}));
  EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{1, 2, 3}));
  run.controller.Trace();
  run.controller.Trace();
  EXPECT_EQ(Texts(), (Lines{"G1 X20. F100", "G1 Y5.", "M30"}));
  run.controller.Trace();
  EXPECT_EQ(Texts(), (Lines{"G1 Y5.", "M30"}));
}

// After M98 P2 the next row is row 0 of O0002, so the strip takes the subprogram from its first
// line, coloured as next. After M99 the return lands on G0 X5., shown second as next.
TEST_F(BufferRun, CallAndReturnTakeTheLookAheadAgain) {
  run.AddProgram(1, {"O0001", "M98 P2", "G0 X5.", "G0 Y5.", "M30"});
  run.AddProgram(2, {"O0002", "G0 X1.", "M99"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  run.controller.Trace();  // O0001
  run.controller.Trace();  // M98 P2: row 0 of O0002 comes next
  EXPECT_EQ(Texts(), (Lines{"O0002", "G0 X1.", "M99"}));
  EXPECT_EQ(run.view.bufferLines[0].TextColour, run.ops.Options().Color_Buffer1());
  run.controller.Trace();  // O0002
  run.controller.Trace();  // G0 X1.
  run.controller.Trace();  // M99: back after the call
  EXPECT_EQ(Texts(), (Lines{"M99", "G0 X5.", "G0 Y5."}));
  EXPECT_EQ(run.view.bufferLines[1].TextColour, run.ops.Options().Color_Buffer1());
}

// After GOTO 4 the next line is the N4 target, not the row below. The executed block appears as
// "GOTO4".
TEST_F(BufferRun, JumpShowsTheTargetAsNext) {
  run.AddProgram(1, {"O0001", "GOTO 4", "G0 X1.", "G0 X2.", "N4 G0 X3.", "M30"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  run.controller.Trace();
  run.controller.Trace();  // GOTO 4
  EXPECT_EQ(Texts(), (Lines{"GOTO4", "N4 G0 X3.", "M30"}));
}

// The run stops with an error on G100 X5.; the strip shows it as next (number 3), between the last
// executed block and the one after.
TEST_F(BufferRun, ErrorShowsTheFaultyBlockNext) {
  run.AddProgram(1, {"O0001", "G0 X10.", "G100 X5.", "G0 X30.", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::Error);
  EXPECT_EQ(Texts(), (Lines{"G0 X10.", "G100 X5.", "G0 X30."}));
  EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{2, 3, 4}));
}

// Run to the caret at row 3 (G0 X3.). The run stops before that row executes, and the strip sent
// at the stop shows G0 X3. as next.
TEST_F(BufferRun, NothingWhileSuppressedThenShownAtTheStop) {
  run.AddProgram(1, {"O0001", "G0 X1.", "G0 X2.", "G0 X3.", "G0 X4.", "M30"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  run.editor.SetCaret({3, 0});
  run.controller.RunToCursor();
  run.controller.RunHeadless(100);
  EXPECT_EQ(run.controller.LastEnd(), RunEnd::TargetReached);
  EXPECT_EQ(Texts(), (Lines{"G0 X2.", "G0 X3.", "G0 X4."}));
}

// With ShowBuffer off, bufferUpdates stays 0 for a whole run: the view is not sent even an empty
// strip.
TEST_F(BufferRun, ViewHearsNothingWithoutTheOption) {
  run.ops.Options().SetShowBuffer(false);
  run.AddProgram(1, {"O0001", "G0 X1.", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.view.bufferUpdates, 0);
}

}  // namespace
}  // namespace osmet::test
