// Running programs in the window: the run commands by their keys, the
// executing line, the drawing of a run, Esc, errors and the end of a program.

#include "base/messages.h"
#include "gui/app/command_actions.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/editor_gate.h"
#include "gui/app/function_bar.h"
#include "run_window_fixture.h"
#include "support/file_size_limit.h"

namespace osmet {
namespace {

using test::RunWindowTest;

const std::vector<std::string> kSquare = {
    "O0001", "G90G54G00X0Y0", "G01X100.F1000", "Y50.", "X0", "Y0", "M30",
};

TEST_F(RunWindowTest, RewindAndRunDrawTheProgramAndEndIt) {
  Start(kSquare);
  ASSERT_FALSE(Window().Commands().IsEnabled("DrawStart"));
  ASSERT_EQ(CutPixels(), 0);

  Press(Qt::Key_F9);
  EXPECT_TRUE(Window().Commands().IsEnabled("DrawStart"));
  EXPECT_TRUE(Editor().ExecutingLineMode());
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());

  EXPECT_EQ(Controller().LastEnd(), RunEnd::EndOfProgram);
  EXPECT_GT(CutPixels(), 100);  // four cuts of 100 and 50 pixels at scale 1
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::RunFinished));
  // The end of the program: caret on the top row, Run disabled until Rewind.
  EXPECT_EQ(Editor().Caret().row, 0u);
  EXPECT_FALSE(Window().Commands().IsEnabled("DrawStart"));
  EXPECT_FALSE(Window().FunctionKeys().Button(5).isEnabled());
  EXPECT_FALSE(Window().Run().Driver().Ticking());
}

TEST_F(RunWindowTest, AWriteErrorDuringARunShowsTheErrorAndKeepsTheWindow) {
  // More moves than the path store buffers: its first write to its file
  // fails as on a full disk.
  std::vector<std::string> lines = {"O0001", "G91G1F1000."};
  for (int i = 0; i < 10000; ++i) lines.push_back("X0.01");
  lines.push_back("M30");
  Start(lines);
  Press(Qt::Key_F9);
  {
    const test::ScopedFileSizeLimit limit(4096);
    Press(Qt::Key_F5);
    ASSERT_TRUE(RunToRest());
  }
  EXPECT_EQ(Controller().LastEnd(), RunEnd::Error);
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].kind, MessageKind::Error);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_GT(Editor().Caret().row, 1u);  // on the move that could not be stored
  // The window goes on working: the program runs again once the disk is back.
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::EndOfProgram);
}

TEST_F(RunWindowTest, NothingContinuesARunBeforeTheFirstRewind) {
  Start(kSquare);
  for (const char* item : {"DrawStart", "DrawStep", "DrawTrace", "DrawToCursor"}) {
    EXPECT_FALSE(Window().Commands().IsEnabled(item)) << item;
  }
  Press(Qt::Key_F7);
  EXPECT_EQ(Controller().StepsExecuted(), 0u);
  for (const char* item : {"DrawRewind", "DrawReWind2", "DrawReStart", "DrawTopToCursor", "DrawStop"}) {
    EXPECT_TRUE(Window().Commands().IsEnabled(item)) << item;
  }
}

TEST_F(RunWindowTest, TraceMovesTheExecutingLineByOneBlock) {
  Start(kSquare);
  Press(Qt::Key_F9);
  ASSERT_EQ(Editor().Caret().row, 0u);
  for (std::size_t row = 1; row <= 3; ++row) {
    Press(Qt::Key_F7);
    EXPECT_EQ(Editor().Caret().row, row);
    EXPECT_TRUE(Editor().ExecutingLineMode());
    EXPECT_EQ(Controller().LastEnd(), RunEnd::StepDone);
  }
  EXPECT_FALSE(Window().Run().Going());
  // The editor takes input again between two traces.
  EXPECT_FALSE(Window().EditorInput().Blocked());
}

TEST_F(RunWindowTest, EscStopsALongLoop) {
  Start({"O0002", "#1=0", "WHILE[#1LT100000000]DO1", "#1=#1+1", "END1", "M30"});
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  RunEventsFor(150);
  ASSERT_TRUE(Window().Run().Going());
  // Nothing changes the text of a running program.
  EXPECT_TRUE(Window().EditorInput().Blocked());
  EXPECT_FALSE(Window().Commands().IsEnabled("EditDeleteRow"));
  const std::size_t lines = Editor().LineCount();
  Press(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Editor().LineCount(), lines);

  Press(Qt::Key_Escape);
  EXPECT_FALSE(Window().Run().Going());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::UserStop);
  EXPECT_FALSE(Window().EditorInput().Blocked());
  EXPECT_TRUE(Window().Commands().IsEnabled("EditDeleteRow"));
  EXPECT_TRUE(Window().Commands().IsEnabled("DrawStart"));  // F5 goes on from here
  RunEventsFor(30);
  EXPECT_FALSE(Window().Run().Driver().Ticking());
}

TEST_F(RunWindowTest, EscWithoutARunReachesTheEditor) {
  Start(kSquare);
  Press(Qt::Key_F9);
  Press(Qt::Key_Escape);  // any key but a modifier ends the executing line
  EXPECT_FALSE(Editor().ExecutingLineMode());
}

TEST_F(RunWindowTest, AnErrorStopsTheRunWithTheCaretOnTheFaultyBlock) {
  Start({"O0003", "G01X10.F100", "Y10.", "#1=1/0", "X0", "M30"});
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::Error);
  ASSERT_FALSE(ui_.shown.empty());
  EXPECT_EQ(ui_.shown.back().kind, MessageKind::Error);
  EXPECT_EQ(Editor().Caret().row, 3u);
  EXPECT_TRUE(Editor().ExecutingLineMode());
}

TEST_F(RunWindowTest, RunToCursorStopsOnTheCaretRowAndShiftF4RewindsFirst) {
  Start(kSquare);
  Press(Qt::Key_F9);
  Editor().SetCaret({4, 0});
  Press(Qt::Key_F4);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::TargetReached);
  EXPECT_EQ(Editor().Caret().row, 4u);
  const std::uint64_t stepsToRow4 = Controller().StepsExecuted();

  Editor().SetCaret({2, 0});
  Press(Qt::Key_F4, Qt::ShiftModifier);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::TargetReached);
  EXPECT_EQ(Editor().Caret().row, 2u);
  EXPECT_LT(Controller().StepsExecuted(), stepsToRow4);  // from the top again
}

TEST_F(RunWindowTest, ShiftF9AndShiftF5StartAgainAtTheDrawingProgram) {
  Start({"%", "O0001", "G01X10.F100", "M30", "%", "O0002", "G01Y10.F100", "M30", "%"});
  ASSERT_EQ(Editor().Line(0), "O0001");
  Press(Qt::Key_F9);
  ASSERT_TRUE(Window().Invoke("NextPro"));
  ASSERT_EQ(Editor().Line(0), "O0002");
  Press(Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(Editor().Line(0), "O0001");
  EXPECT_EQ(Editor().Caret().row, 0u);

  ASSERT_TRUE(Window().Invoke("NextPro"));
  Press(Qt::Key_F5, Qt::ShiftModifier);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::EndOfProgram);
  EXPECT_EQ(Editor().Line(0), "O0001");
  EXPECT_EQ(Controller().State().CurPosMachine.x, 10);
}

TEST_F(RunWindowTest, StepRunsOverASubprogramCall) {
  Start({"O0004", "G01X10.F100", "M98P0005", "X0", "M30", "O0005", "Y10.", "Y0", "M99"});
  Press(Qt::Key_F9);
  Press(Qt::Key_F7);
  Press(Qt::Key_F7);
  ASSERT_EQ(Editor().Caret().row, 2u);
  Press(Qt::Key_F8);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(Controller().LastEnd(), RunEnd::TargetReached);
  EXPECT_EQ(Editor().Line(0), "O0004");
  EXPECT_EQ(Editor().Caret().row, 3u);
}

// F7 through a call and its return: the editor shows the caller at the
// row after the call and paints again from the next block on.
TEST_F(RunWindowTest, AfterAReturnTheEditorShowsTheCallerAndFollowsTheRun) {
  Start({"O0004", "M98P0005", "G01X10.F100", "M30", "O0005", "Y10.", "M99"});
  Press(Qt::Key_F9);
  for (int block = 0; block < 5; ++block) Press(Qt::Key_F7);  // to the M99 of O0005
  QApplication::processEvents();
  EXPECT_EQ(Editor().Line(0), "O0004");
  EXPECT_EQ(Editor().Caret().row, 2u);
  EXPECT_TRUE(Editor().updatesEnabled());
  Press(Qt::Key_F7);
  EXPECT_EQ(Editor().Caret().row, 3u);
  EXPECT_TRUE(Editor().updatesEnabled());
}

}  // namespace
}  // namespace osmet
