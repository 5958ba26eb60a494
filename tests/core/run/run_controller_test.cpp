// Run control over whole programs: where a run comes to rest, what it says,
// where the caret stands, and the moves it made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/messages.h"
#include "run_fixture.h"
#include "support/file_size_limit.h"

namespace osmet::test {
namespace {

using Lines = std::vector<std::string>;

// G0 sets X10 Y20 and the G1 block sets Z-5. After M30 there is a single information message, the
// caret is back on row 0, and the run commands are off in both the controller and the view.
TEST(RunControl, EndOfProgramShowsFinishedAndRewindsTheCaret) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G0 X10. Y20.", "G1 Z-5. F100", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  ASSERT_EQ(run.ui.shown.size(), 1u);
  EXPECT_EQ(run.ui.shown[0].kind, MessageKind::Information);
  EXPECT_EQ(run.ui.shown[0].text, MessageText(MsgId::RunFinished));
  EXPECT_EQ(run.CaretRow(), 0u);
  EXPECT_FALSE(run.controller.RunCommandsEnabled());
  EXPECT_FALSE(run.view.runCommandsEnabled);
  EXPECT_EQ(run.Position(), (Vec3{10, 20, -5}));
  // The start record and the three... moves are in the path store.
  EXPECT_GE(run.paths.Count(), 3u);
}

TEST(RunControl, ProgramWithoutEndStopsPastTheLastRowSilently) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G0 X10.", "G0 X20."});
  // Running off the end without M30 gives PastLastRow and shows no message at all.
  EXPECT_EQ(run.RunToRest(), RunEnd::PastLastRow);
  EXPECT_TRUE(run.ui.shown.empty());
  EXPECT_EQ(run.Position().x, 20);
  // The caret is parked on the last row; the run commands are disabled there.
  EXPECT_EQ(run.CaretRow(), 2u);
  EXPECT_FALSE(run.controller.RunCommandsEnabled());
}

TEST(RunControl, ErrorLeavesTheCaretOnTheFaultyBlock) {
  RunFixture run;
  // G100 is the block the interpreter rejects, so only the G0 X10. before it takes effect.
  run.AddProgram(1, {"O0001", "G0 X10.", "G100 X5.", "G0 X30.", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::Error);
  // Row 2 is the G100 row itself, not the row after it.
  EXPECT_EQ(run.CaretRow(), 2u);
  ASSERT_EQ(run.ui.shown.size(), 1u);
  EXPECT_EQ(run.ui.shown[0].kind, MessageKind::Error);
  EXPECT_EQ(run.Position().x, 10);
  // Unlike the two normal endings above, the run commands stay enabled after an error.
  EXPECT_TRUE(run.controller.RunCommandsEnabled());
}

TEST(RunControl, AWriteErrorOfThePathStoreStopsTheRunAsAnError) {
  // More moves than the path store buffers: its first write to the file
  // fails as on a full disk.
  RunFixture run;
  // G91 makes each of the 10000 X0.01 rows a separate incremental move, which is enough records to
  // overflow the store's buffer.
  Lines program = {"O0001", "G91G1F1000."};
  for (int i = 0; i < 10000; ++i) program.push_back("X0.01");
  program.push_back("M30");
  run.AddProgram(1, program);
  RunEnd end = RunEnd::None;
  {
    // The 4096-byte limit is scoped to the run, so it is lifted again before the checks.
    const ScopedFileSizeLimit limit(4096);
    end = run.RunToRest();
  }
  EXPECT_EQ(end, RunEnd::Error);
  ASSERT_EQ(run.ui.shown.size(), 1u);
  EXPECT_EQ(run.ui.shown[0].kind, MessageKind::Error);
  EXPECT_FALSE(run.controller.RunActive());
  // The run stopped on a move, the one whose record could not be stored.
  EXPECT_GT(run.CaretRow(), PathStore::kBufferRecords / 2);
  // The program has 10003 rows with M30 on row 10002 (size - 1), so the caret has to stop on one
  // of the X0.01 rows.
  EXPECT_LT(run.CaretRow(), program.size() - 1);
  EXPECT_TRUE(run.controller.RunCommandsEnabled());
}

TEST(RunControl, RewindRefusedWithoutMaximumSpindleSpeed) {
  RunFixture run;
  run.ops.Options().SetRpmMax(0);
  run.AddProgram(1, {"O0001", "M30"});
  // With RpmMax at 0 the rewind is refused, and nothing runs.
  EXPECT_FALSE(run.controller.Rewind(RewindKind::ShownProgram));
  ASSERT_EQ(run.ui.shown.size(), 1u);
  EXPECT_EQ(run.ui.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(run.ui.shown[0].text, MessageText(MsgId::RpmMaxNotSet));
}

// M00 and M01 against the optional-stop switch, fast drawing mode and a
// run-to target.
TEST(RunControl, ProgramStopMatrix) {
  // opStop is the optional-stop switch, resultMode is fast drawing, and expected is where the run
  // comes to rest.
  struct Case {
    const char* code;
    bool opStop;
    bool resultMode;
    RunEnd expected;
  };
  // M00 stops whenever result mode is off; M01 stops only with the optional-stop switch on and
  // result mode off.
  const Case cases[] = {
      {"M00", false, false, RunEnd::ProgramStop},  {"M00", false, true, RunEnd::EndOfProgram},
      {"M01", false, false, RunEnd::EndOfProgram}, {"M01", true, false, RunEnd::ProgramStop},
      {"M01", true, true, RunEnd::EndOfProgram},
  };
  for (const Case& c : cases) {
    // A fresh fixture per case keeps the switches and the machine state of one case from leaking
    // into the next.
    RunFixture run;
    run.AddProgram(1, {"O0001", "G0 X1.", c.code, "G0 X2.", "M30"});
    RunSwitches switches;
    switches.OpStop = c.opStop;
    switches.ResultMode = c.resultMode;
    run.controller.SetSwitches(switches);
    EXPECT_EQ(run.RunToRest(), c.expected) << c.code << " opStop " << c.opStop << " result " << c.resultMode;
    if (c.expected == RunEnd::ProgramStop) {
      // The run stops after the stop block; F5 goes on from the next row.
      EXPECT_EQ(run.CaretRow(), 3u);
      // Run resumes from the caret row, and the headless pass reaches M30 within 100 blocks.
      run.controller.Run();
      run.controller.RunHeadless(100);
      EXPECT_EQ(run.controller.LastEnd(), RunEnd::EndOfProgram);
      EXPECT_EQ(run.Position().x, 2);
    }
  }
}

TEST(RunControl, RunToCursorDoesNotStopAtM00) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G0 X1.", "M00", "G0 X2.", "G0 X3.", "M30"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  // Row 4 is "G0 X3."; the run passes the M00 on row 2 without stopping.
  run.editor.SetCaret({4, 0});
  run.controller.RunToCursor();
  run.controller.RunHeadless(100);
  EXPECT_EQ(run.controller.LastEnd(), RunEnd::TargetReached);
  EXPECT_EQ(run.CaretRow(), 4u);
  // X is 2, so the run stops on the target row before executing it.
  EXPECT_EQ(run.Position().x, 2);
}

TEST(RunControl, TraceExecutesExactlyOneBlock) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G0 X1.", "G0 X2.", "M30"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  // The first trace executes the program-number row and the second executes G0 X1., so the caret
  // ends on row 2.
  run.controller.Trace();
  run.controller.Trace();
  EXPECT_EQ(run.controller.LastEnd(), RunEnd::StepDone);
  EXPECT_EQ(run.Position().x, 1);
  EXPECT_EQ(run.CaretRow(), 2u);
  EXPECT_FALSE(run.controller.RunActive());
}

TEST(RunControl, RunawayProgramEndsAtTheBlockLimit) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "N10 G0 X1.", "G0 X2.", "M99 P10"});
  // M99 P10 jumps back to N10 forever, so the cap of 1000 blocks ends the run, and it reports as a
  // user stop.
  EXPECT_EQ(run.RunToRest(1000), RunEnd::UserStop);
  EXPECT_TRUE(run.controller.BlockLimitReached());
  EXPECT_EQ(run.controller.StepsExecuted(), 1000u);
}

TEST(RunControl, PacedRunWaitsForTheTimerBetweenBlocks) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G0 X1.", "G0 X2.", "M30"});
  run.controller.SetDrawSpeed(DrawSpeed::Mid);
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  run.controller.Run();
  // The first pass executes only the O0001 row and arms the timer with the mid wait from the
  // options.
  EXPECT_FALSE(run.controller.IdlePass());  // the program-number row
  EXPECT_EQ(run.CaretRow(), 1u);
  ASSERT_FALSE(run.view.timerIntervals.empty());
  EXPECT_EQ(run.view.timerIntervals.back(), run.ops.Options().WaitMid());
  // Nothing happens until the timer fires.
  EXPECT_FALSE(run.controller.IdlePass());
  EXPECT_EQ(run.CaretRow(), 1u);
  // Only after the timer fires does the next idle pass execute G0 X1.
  run.controller.WaitTimerFired();
  run.controller.IdlePass();
  EXPECT_EQ(run.Position().x, 1);
  EXPECT_EQ(run.CaretRow(), 2u);
}

TEST(RunControl, StopEndsAContinuousRun) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G0 X1.", "G0 X2.", "M30"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  run.controller.Run();
  // Without pacing, the first idle pass executes a block and reports that the run goes on.
  EXPECT_TRUE(run.controller.IdlePass());
  run.controller.Stop();
  EXPECT_FALSE(run.controller.RunActive());
  EXPECT_FALSE(run.controller.IdlePass());
  EXPECT_EQ(run.controller.LastEnd(), RunEnd::UserStop);
  // Only the O0001 row ran before the stop, so the caret is on row 1.
  EXPECT_EQ(run.CaretRow(), 1u);
}

// ---- Control flow, calls and cycles through the run loop

TEST(RunControl, WhileLoopRunsItsBody) {
  RunFixture run;
  // The body runs for #1 = 0, 1 and 2; each pass adds 1 and moves X by 10, giving #1 = 3 and X =
  // 30.
  run.AddProgram(1, {"O0001", "#1=0", "WHILE[#1LT3]DO1", "#1=#1+1", "G91 G0 X10.", "END1", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.Variable(1), 3);
  EXPECT_EQ(run.Position().x, 30);
}

TEST(RunControl, FalseWhileNeverExecutesItsEndRow) {
  RunFixture run;
  // #1 = 5 makes the condition false, so the run jumps past END1 and the X10 move never happens.
  run.AddProgram(1, {"O0001", "#1=5", "WHILE[#1LT3]DO1", "G0 X10.", "END1", "G0 Y7.", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.Position().x, 0);
  EXPECT_EQ(run.Position().y, 7);
}

TEST(RunControl, M99WithSequenceLoopsInTheMainProgramUntilAnIfLeaves) {
  RunFixture run;
  // N10 raises #1 to 1, 2 and 3, each followed by an X1 move; at 4 the IF jumps to N90, so X ends
  // at 3.
  run.AddProgram(1, {"O0001", "#1=0", "N10 #1=#1+1", "IF[#1GE4]GOTO90", "G91 G0 X1.", "M99 P10", "N90 M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.Variable(1), 4);
  EXPECT_EQ(run.Position().x, 3);
}

TEST(RunControl, M99WithoutSequenceInTheMainProgramEndsIt) {
  RunFixture run;
  // The G0 X2. after M99 never runs, yet the run still counts as a normal end of program.
  run.AddProgram(1, {"O0001", "G0 X1.", "M99", "G0 X2."});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.Position().x, 1);
}

TEST(RunControl, SubprogramRunsThreeTimesAndReturnsAfterTheCall) {
  RunFixture run;
  // G91 makes each of the three passes of O1000 add 10 to X, and the call depth returns to 0 after
  // the last M99.
  run.AddProgram(1, {"O0001", "G91", "M98 P1000 L3", "G0 Y5.", "M30"});
  run.AddProgram(1000, {"O1000", "G0 X10.", "M99"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.Position().x, 30);
  EXPECT_EQ(run.Position().y, 5);
  EXPECT_EQ(run.controller.State().CallDepth(), 0);
}

TEST(RunControl, SecondDialectProgramsRunFromTheirProgramNumberLines) {
  RunFixture run;
  // With 'L' as the program address, the program-number lines begin with L and carry a name after
  // the slash; M98 P2 L2 still finds program 2 and runs it twice, so X = 20.
  run.ops.Options().SetOno_Adress('L');
  run.AddProgram(1, {"L0001/MAIN", "G91", "M98 P2 L2", "G0 Y5.", "M30"});
  run.AddProgram(2, {"L0002/SUB A", "G0 X10.", "M99"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  ASSERT_EQ(run.ui.shown.size(), 1u) << run.MessagesUtf8()[0];
  EXPECT_EQ(run.ui.shown[0].text, MessageText(MsgId::RunFinished));
  EXPECT_EQ(run.Position().x, 20);
  EXPECT_EQ(run.Position().y, 5);
}

TEST(RunControl, StepOverACallStopsOnTheRowAfterIt) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "M98 P1000", "G0 Y5.", "M30"});
  run.AddProgram(1000, {"O1000", "G0 X10.", "G0 X20.", "M99"});
  ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
  run.controller.Trace();  // the program-number row
  // Step over runs the whole of O1000 and stops on the G0 Y5. row of the main program before
  // executing it, so Y stays 0.
  run.controller.StepOver();
  run.controller.RunHeadless(100);
  EXPECT_EQ(run.controller.LastEnd(), RunEnd::TargetReached);
  EXPECT_EQ(run.programs.shown, 0u);
  EXPECT_EQ(run.CaretRow(), 2u);
  EXPECT_EQ(run.Position().x, 20);
  EXPECT_EQ(run.Position().y, 0);
}

// A return shows the caller and the editor follows the run again from the
// next block on, unless the caller's display is suppressed (a library
// program with Lib_Skip); then it follows once the run leaves the library.
TEST(RunControl, TheEditorFollowsTheRunAgainAfterAReturn) {
  for (const bool libSkip : {false, true}) {
    RunFixture run;
    run.ops.Options().SetLib_Skip(libSkip);
    run.AddProgram(1, {"O0001", "M98 P9001", "G0 Y5.", "M30"});
    run.AddProgram(9001, {"O9001", "M98 P1000", "M99"});
    run.AddProgram(1000, {"O1000", "G0 X10.", "M99"});
    ASSERT_TRUE(run.controller.Rewind(RewindKind::ShownProgram));
    // The seven traces are O0001, M98 P9001, O9001, M98 P1000, O1000, G0 X10. and its M99.
    for (int step = 0; step < 7; ++step) run.controller.Trace();  // up to the M99 of O1000
    // Index 1 is O9001, and the caret is on its row 2, the M99 after the call.
    EXPECT_EQ(run.programs.shown, 1u) << libSkip;
    EXPECT_EQ(run.CaretRow(), 2u) << libSkip;
    EXPECT_EQ(run.view.editorFrozen, libSkip) << libSkip;
    run.controller.Trace();  // the M99 of O9001
    EXPECT_EQ(run.programs.shown, 0u) << libSkip;
    // Back in the main program, the caret is on row 2, the G0 Y5. after the call.
    EXPECT_EQ(run.CaretRow(), 2u) << libSkip;
    EXPECT_FALSE(run.view.editorFrozen) << libSkip;
  }
}

TEST(RunControl, CallOfAMissingProgramStopsOnTheCallingRow) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G0 X1.", "M98 P7777", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::Error);
  ASSERT_EQ(run.MessagesUtf8().size(), 1u);
  // The message is compared in UTF-8 through MessagesUtf8, including the missing number 7777.
  EXPECT_EQ(run.MessagesUtf8()[0], "ﾌﾟﾛｸﾞﾗﾑ番号 O:7777 が見つかりません！");
  // The caret stays on the M98 row, and no call level is left open.
  EXPECT_EQ(run.CaretRow(), 2u);
  EXPECT_EQ(run.controller.State().CallDepth(), 0);
}

TEST(RunControl, MacroCallPassesArguments) {
  RunFixture run;
  // A and B arrive in the macro as #1 and #2, so #100 = 1 + 2 = 3; Variable(100) reads it as a
  // common variable.
  run.AddProgram(1, {"O0001", "G65 P9100 A1. B2.", "G0 Y5.", "M30"});
  run.AddProgram(9100, {"O9100", "#100=#1+#2", "G0 X#100", "M99"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.Variable(100), 3);
  EXPECT_EQ(run.Position().x, 3);
  EXPECT_EQ(run.Position().y, 5);
}

TEST(RunControl, DrillingCycleRepeatsHolesIncrementally) {
  RunFixture run;
  // Each of the three holes moves X by 10 incrementally, giving X = 30, and G98 returns to the
  // initial level Z50.
  run.AddProgram(1, {"O0001", "G90 G0 Z50.", "G91 G98 G81 X10. R-48. Z-7. L3 F100", "G80", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  EXPECT_EQ(run.Position().x, 30);
  EXPECT_EQ(run.Position().z, 50);
}

TEST(RunControl, ReferenceReturnMovesThroughTheIntermediatePoint) {
  RunFixture run;
  // G28 names only Z, so the reference return moves Z and leaves X at 10.
  run.AddProgram(1, {"O0001", "G90 G0 X10. Y10. Z10.", "G28 Z20.", "M30"});
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  const Vec3 reference{run.ops.Options().G28_X(), run.ops.Options().G28_Y(), run.ops.Options().G28_Z()};
  EXPECT_EQ(run.Position().z, reference.z);
  EXPECT_EQ(run.Position().x, 10);
}

TEST(RunControl, EndOfProgramWritesTheSwitchedOnPathsAndSaysSo) {
  RunFixture run;
  run.AddProgram(1, {"O0001", "G1 X10. F100", "M30"});
  // The straight path is written into the fixture's temporary folder, under the name read back
  // below.
  run.controller.PathOutputs().SetFolder(run.temp.Path());
  RunSwitches switches;
  switches.StPath = true;
  run.controller.SetSwitches(switches);
  EXPECT_EQ(run.RunToRest(), RunEnd::EndOfProgram);
  ASSERT_EQ(run.ui.shown.size(), 1u);
  // The single message says the path was written, in place of the plain finished message.
  EXPECT_EQ(run.ui.shown[0].text, MessageText(MsgId::StraightPathWritten));
  const std::string text = run.temp.Read(std::string(kStraightPathFileName));
  // The file opens with the % line and the program-number line.
  EXPECT_TRUE(text.starts_with("%\r\nO0001\r\n")) << text;
  EXPECT_TRUE(text.ends_with("M30\r\n%\r\n")) << text;
  // Blocks are written with their words run together and no spaces.
  EXPECT_NE(text.find("G1X10.F100"), std::string::npos) << text;
}

}  // namespace
}  // namespace osmet::test
