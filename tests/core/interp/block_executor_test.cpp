/*
 * Drives the block executor through a BlockRunner, which bundles options, a persistent store,
 * machine state, run fields, a fake host and look-ahead records, and checks what each block leaves
 * in them. Most tests execute blocks with Run. The look-ahead tests call executor.ExecuteBlock
 * with a record index, or ExecuteCurrentLine with a line list; those passes fill look-ahead
 * records while the run state must stay as it was. Each case builds its own runner, so modal
 * values, offsets and tools do not carry over between cases.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "block_runner.h"
#include "interp/g_code_table.h"
#include "interp/modal_record.h"
#include "interp/program_lines.h"

namespace osmet::test {
namespace {

constexpr Real kTolerance = 1e-9L;

TEST(BlockExecutorWorkCoordinates, OffsetsApplyOnlyAfterAnExplicitSelection) {
  BlockRunner runner;
  runner.store.SetWorkOffsetValue(1, 0, 100);
  // Record 1 holds an X offset of 100, but no system has been selected yet, so X10. stays 10; once
  // G54 is given, the same target becomes 110.
  EXPECT_TRUE(runner.Run("G90G0X10.Y20."));
  EXPECT_NEAR(runner.state.MotionWords[Letter('X')], 10, kTolerance);
  EXPECT_TRUE(runner.Run("G54G0X10.Y20."));
  EXPECT_NEAR(runner.state.MotionWords[Letter('X')], 110, kTolerance);
  EXPECT_NEAR(runner.state.MotionWords[Letter('Y')], 20, kTolerance);
  // The first system displayed is the run's shown system; it stays so.
  EXPECT_EQ(runner.fields.WorkCoordShown, 1);
  EXPECT_EQ(runner.fields.DisplayWords.front(), "G54");
  runner.Run("G55G0X10.");
  EXPECT_EQ(runner.fields.WorkCoordShown, 1);
  EXPECT_EQ(runner.fields.DisplayWords.front(), "G55");
  // Displayed once per change of system.
  runner.Run("G55G0X20.");
  // Repeating G55 drops it from the display words, leaving only G0 and X20.
  EXPECT_EQ(runner.fields.DisplayWords, (std::vector<std::string>{"G0", "X20."}));
}

TEST(BlockExecutorWorkCoordinates, IncrementalMovesAddToTheEndPosition) {
  BlockRunner runner;
  runner.Run("G90G1X10.F100");
  runner.Run("G91G1X5.");
  // The end point 10 plus 5 gives 15, and the next incremental block adds 5 more, giving 20.
  EXPECT_NEAR(runner.WorkTarget(0), 15, kTolerance);
  runner.Run("G91G1X5.");
  EXPECT_NEAR(runner.WorkTarget(0), 20, kTolerance);
}

TEST(BlockExecutorWorkCoordinates, IncrementalRotaryWordsAccumulate) {
  BlockRunner runner;
  runner.Run("G91A10.");
  // Under G91, A accumulates in the modal record: 10, then 20.
  EXPECT_NEAR(runner.state.ModalRecord[kWordA], 10, kTolerance);
  runner.Run("G91A10.");
  EXPECT_NEAR(runner.state.ModalRecord[kWordA], 20, kTolerance);
}

TEST(BlockExecutorWorkCoordinates, G92MakesTheCurrentPositionReadTheProgrammedValue) {
  BlockRunner runner;
  runner.store.SetWorkOffsetValue(1, 0, 100);
  runner.Run("G54");
  runner.state.EndPosMachine = {120, 50, 0};
  runner.state.CurPosMachine = runner.state.EndPosMachine;
  // At machine X120 Y50 with the G54 offset of 100, G92X0Y0 sets the offset in force to 120 and
  // 50, so the current point reads zero and G0X0 makes no move.
  EXPECT_FALSE(runner.Run("G92X0Y0"));
  EXPECT_NEAR(runner.state.WorkOffset.x, 120, kTolerance);
  EXPECT_NEAR(runner.state.WorkOffset.y, 50, kTolerance);
  EXPECT_NEAR(runner.store.WorkOffsetValue(7, 0), 100, kTolerance);
  runner.Run("G0X0");
  EXPECT_NEAR(runner.state.EndPosMachine.x, 120, kTolerance);  // no move
}

TEST(BlockExecutorWorkCoordinates, G52ShiftsLaterTargets) {
  BlockRunner runner;
  EXPECT_FALSE(runner.Run("G52X10."));
  // G52X10. shifts later targets by 10, so X0 lands at 10.
  runner.Run("G90G0X0");
  EXPECT_NEAR(runner.state.MotionWords[Letter('X')], 10, kTolerance);
}

TEST(BlockExecutorWorkCoordinates, LatheUWordsAreIncremental) {
  // false builds a lathe runner; U and W move by -4 and -1 from X20 Z5, to 16 and 4.
  BlockRunner runner(false);
  runner.Run("G0X20.Z5.");
  runner.Run("G0U-4.W-1.");
  EXPECT_NEAR(runner.state.EndPosMachine.x, 16, kTolerance);
  EXPECT_NEAR(runner.state.EndPosMachine.z, 4, kTolerance);
  EXPECT_NEAR(runner.state.WordTable[Letter('U')], -4, kTolerance);
}

struct GErrorCase {
  const char* block;
  MsgId message;
};

TEST(BlockExecutorGWords, OutOfRangeAndDecimalCodesAbortTheBlock) {
  // Decimal codes with a fraction are refused as unsupported; 100 and negative codes, including
  // -0.4, are out of range; a trailing M word or axis word does not change which fault is raised.
  const std::vector<GErrorCase> cases{
      {"G12.1", MsgId::DecimalGCodeUnsupported}, {"G100", MsgId::GAddressOutOfRange},
      {"G-1", MsgId::GAddressOutOfRange},        {"G99.6", MsgId::DecimalGCodeUnsupported},
      {"G100M3", MsgId::GAddressOutOfRange},     {"G-0.4X10.", MsgId::GAddressOutOfRange},
  };
  for (const GErrorCase& c : cases) {
    BlockRunner runner;
    EXPECT_FALSE(runner.Run(c.block)) << c.block;
    EXPECT_EQ(runner.Errors(), std::vector<MsgId>{c.message}) << c.block;
    EXPECT_TRUE(runner.state.ProgramControlIs(kControlError)) << c.block;
  }
  BlockRunner runner;
  runner.Run("G100");
  // The message text is compared in its cp932 form.
  EXPECT_EQ(runner.host.errors.front().textSjis, cp932::FromUtf8("ｱﾄﾞﾚｽ \"G\" 範囲外です！"));
}

TEST(BlockExecutorGWords, LexerFaultKeepsTheErrorDespiteALaterMWord) {
  BlockRunner runner;
  // The lexer fault from "1.2.3" must still leave the error state after M3 is read.
  runner.Run("X1.2.3M3");
  EXPECT_TRUE(runner.state.ProgramControlIs(kControlError));
}

TEST(BlockExecutorGWords, MillingG50IgnoresTheRestOfTheBlock) {
  BlockRunner runner;
  runner.Run("F200");
  // On milling, G50 ends the block: F100 is ignored and F stays 200.
  EXPECT_FALSE(runner.Run("G50X10.F100"));
  EXPECT_NEAR(runner.state.ModalRecord[kWordF], 200, kTolerance);
}

TEST(BlockExecutorGWords, MotionCodeCancelsAModalCycle) {
  BlockRunner runner;
  runner.Run("G81X10.Y10.Z-5.R2.F100");
  EXPECT_EQ(runner.state.ModalRecord[kCycleGroup], 81);
  runner.Run("G0X0");
  // The G0 motion code cancels canned cycle G81, putting 80 in the cycle group.
  EXPECT_EQ(runner.state.ModalRecord[kCycleGroup], 80);
}

struct GTableCase {
  std::int32_t code;
  bool milling;
  GAction action;
};

TEST(BlockExecutorGWords, TableSeparatesMillingAndLathe) {
  // The same code can mean different things: G50 ends the block on milling but sets coordinates on
  // a lathe, and G92 sets coordinates on milling but is a thread cycle on a lathe.
  const std::vector<GTableCase> cases{
      {1, true, GAction::Motion},
      {50, true, GAction::EndBlock},
      {50, false, GAction::CoordinateSetting},
      {92, true, GAction::CoordinateSetting},
      {92, false, GAction::LatheThreadCycle},
      {90, false, GAction::LatheCycle},
      {91, false, GAction::NoEffect},
      {43, false, GAction::NonModalOnly},
      {99, false, GAction::LatheFeedMode},
      {75, true, GAction::StoreOnly},
  };
  for (const GTableCase& c : cases) EXPECT_EQ(GCodeAction(c.code, c.milling), c.action) << c.code;
}

TEST(BlockExecutorBlockSkip, SkipEndsTheBlockFromTheSlash) {
  BlockRunner runner;
  runner.host.blockSkipOn = true;
  // With skip on, a leading slash skips the whole block, and a slash after G0 keeps G0 (the motion
  // group is 0 after the earlier G1) but drops X100.; with skip off, the slash is ignored and X
  // moves to 100.
  EXPECT_FALSE(runner.Run("/G0X100."));
  EXPECT_NEAR(runner.state.EndPosMachine.x, 0, kTolerance);
  runner.Run("G1");
  EXPECT_FALSE(runner.Run("G0/X100."));
  EXPECT_EQ(runner.state.ModalRecord[kMotionGroup], 0);
  EXPECT_NEAR(runner.state.EndPosMachine.x, 0, kTolerance);
  runner.host.blockSkipOn = false;
  EXPECT_TRUE(runner.Run("/G0X100."));
  EXPECT_NEAR(runner.state.EndPosMachine.x, 100, kTolerance);
}

TEST(BlockExecutorTimes, EveryDwellFormAddsTheSameTime) {
  // All three forms give the same 0.025, which is 1.5 / 60; X1500 without a point counts like
  // P1500.
  for (const char* block : {"G4P1500", "G4X1.5", "G4X1500"}) {
    BlockRunner runner;
    EXPECT_FALSE(runner.Run(block)) << block;
    EXPECT_NEAR(runner.state.MachiningTime, 0.025L, 1e-12L) << block;
  }
}

TEST(BlockExecutorTools, TPreparesAndM06Changes) {
  BlockRunner runner;
  runner.ops.Options().SetATC_Type(1);
  runner.ops.Options().SetATC(6);
  // With ATC type 1, T5 only prepares the tool and M06 loads it; the first change, from an empty
  // spindle, costs no time and no colour change, while the second, to T7, adds 0.1 and one colour
  // change.
  runner.Run("T5");
  EXPECT_EQ(runner.state.ToolWord.spindle, 0);
  runner.Run("M06");
  EXPECT_EQ(runner.state.ToolWord.spindle, 5);
  EXPECT_EQ(runner.host.lineColourChanges, 0);  // the spindle was empty
  EXPECT_NEAR(runner.state.MachiningTime, 0, kTolerance);
  runner.Run("T7");
  runner.Run("M6");
  EXPECT_EQ(runner.state.ToolWord.spindle, 7);
  EXPECT_EQ(runner.host.lineColourChanges, 1);
  EXPECT_NEAR(runner.state.MachiningTime, 0.1L, 1e-12L);
}

TEST(BlockExecutorTools, TChangesAtOnceWithoutAtc) {
  BlockRunner runner;
  runner.ops.Options().SetATC_Type(0);
  // Without ATC each T word loads at once; T3 into the empty spindle makes no colour change, and
  // T4 makes one.
  runner.Run("T3");
  runner.Run("T4");
  EXPECT_EQ(runner.state.ToolWord.spindle, 4);
  EXPECT_EQ(runner.host.lineColourChanges, 1);
  EXPECT_EQ(runner.state.ModalRecord[kWordT], 4);
}

struct SurfaceSpeedCase {
  Real diameter;
  Real expected;
};

TEST(BlockExecutorSpindle, LatheSurfaceSpeedTruncatesAndClamps) {
  // G50S3000 caps the speed; G96S200 at diameter 100 gives 200 × 1000 / (π × 100) ≈ 636.6,
  // truncated to 636; diameter 10 gives about 6366, over the cap, and diameter 0 also yields 3000.
  const std::vector<SurfaceSpeedCase> cases{{0, 3000}, {100, 636}, {10, 3000}};
  for (const SurfaceSpeedCase& c : cases) {
    BlockRunner runner(false);
    runner.Run("G50S3000");
    runner.state.CurPosMachine.x = c.diameter;
    runner.Run("G96S200");
    EXPECT_NEAR(runner.state.ModalRecord[kWordS], c.expected, kTolerance) << c.diameter;
  }
}

TEST(BlockExecutorAssignments, AssignmentIsSeenByLaterWords) {
  BlockRunner runner;
  // #1 is local index 0, and a later block reads it back as X5.
  runner.Run("#1=5.");
  EXPECT_NEAR(runner.state.CurrentLocals()[0].value, 5, kTolerance);
  EXPECT_TRUE(runner.Run("G90G0X#1"));
  EXPECT_NEAR(runner.state.MotionWords[Letter('X')], 5, kTolerance);
  EXPECT_FALSE(runner.state.ProgramControlIs(kControlError));
}

TEST(BlockExecutorAssignments, AnAssignmentMakesTheBlockAMacroStatementThatIsNotSnapshotted) {
  BlockRunner runner;
  // G0 with an assignment makes a macro statement block, so the snapshot still holds G1: #4001
  // reads 1 from it, while #4201 reads 0 from the live record.
  runner.RunAll({"G1X1.", "G0#1=5", "#2=#4001", "#3=#4201"});
  EXPECT_NEAR(runner.state.CurrentLocals()[0].value, 5, kTolerance);
  EXPECT_NEAR(runner.state.CurrentLocals()[1].value, 1, kTolerance) << "the snapshot keeps G1";
  EXPECT_NEAR(runner.state.CurrentLocals()[2].value, 0, kTolerance) << "the live record holds G0";
  EXPECT_TRUE(runner.host.errors.empty());
}

TEST(BlockExecutorLookAhead, LookAheadPassesLeaveTheRunStateUntouched) {
  BlockRunner runner;
  runner.RunAll({"G54G90G0X10.Y5.", "G1F100"});
  // State, fields and store are copied first; each look-ahead pass below, even one with an
  // assignment, G10, a fault, a tool change, G92 or a rotation, must leave all of them, and the
  // error list, as they were.
  const MachineState before = runner.state;
  const RunFields fieldsBefore = runner.fields;
  const PersistentStore::Image storeBefore = runner.store.Bytes();
  for (const char* block : {"G91G2X5.Y5.I5.J0", "#1=7.G10L2P1X9.", "G100", "T5M6G92X0", "G68X0Y0R30."}) {
    // Each pass starts from a cleared record 1.
    runner.lookAhead[1] = {};
    runner.executor.ExecuteBlock(block, 1);
    EXPECT_EQ(runner.state.ModalRecord, before.ModalRecord) << block;
    EXPECT_EQ(runner.state.PreBlockRecord, before.PreBlockRecord) << block;
    EXPECT_EQ(runner.state.WordTable, before.WordTable) << block;
    EXPECT_EQ(runner.state.MotionWords, before.MotionWords) << block;
    EXPECT_EQ(runner.state.LetterValues, before.LetterValues) << block;
    EXPECT_EQ(runner.state.LetterVacant, before.LetterVacant) << block;
    EXPECT_EQ(runner.state.WorkOffset, before.WorkOffset) << block;
    EXPECT_EQ(runner.state.ToolWord, before.ToolWord) << block;
    EXPECT_EQ(runner.state.MachiningTime, before.MachiningTime) << block;
    EXPECT_EQ(runner.state.CurrentLocals()[0].vacant, before.CurrentLocals()[0].vacant) << block;
    EXPECT_EQ(runner.state.Flags.MacroStatementBlock, before.Flags.MacroStatementBlock) << block;
    EXPECT_EQ(runner.fields.DisplayWords, fieldsBefore.DisplayWords) << block;
    EXPECT_EQ(runner.fields.Tokens, fieldsBefore.Tokens) << block;
    EXPECT_EQ(runner.store.Bytes(), storeBefore) << block;
    EXPECT_TRUE(runner.host.errors.empty()) << block;
  }
}

TEST(BlockExecutorGWords, ArcWordsAreJudgedPerBlock) {
  BlockRunner runner;
  runner.Run("G2X10.Y0R5.F100");
  // The R word of G2 sets ArcWordsSeen, and the next block, which has no arc words, clears it.
  EXPECT_TRUE(runner.fields.ArcWordsSeen);
  runner.Run("G1X0");
  EXPECT_FALSE(runner.fields.ArcWordsSeen);
}

TEST(BlockExecutorLookAhead, LookAheadRecordsMotionAndTargets) {
  BlockRunner runner;
  // The look-ahead pass applies only G0 to G3: the distance mode is the one in force.
  runner.RunAll({"G54G90G0X10.Y5.", "G91"});
  runner.lookAhead[1] = {};
  // The record's target starts at the current end point 10,5, and the incremental X5. moves it to
  // 15; I5. is recorded too.
  runner.lookAhead[1].Target = {10, 5, 0};
  EXPECT_TRUE(runner.executor.ExecuteBlock("G2X5.Y5.I5.", 1));
  EXPECT_EQ(runner.lookAhead[1].MotionG, 2);
  EXPECT_NEAR(runner.lookAhead[1].Target.x, 15, kTolerance);
  EXPECT_NEAR(runner.lookAhead[1].I, 5, kTolerance);
}

}  // namespace
}  // namespace osmet::test

namespace osmet::test {
namespace {

TEST(BlockExecutorCurrentLine, FillsTheLookAheadRecordsOfTheNextLines) {
  BlockRunner runner;
  runner.ops.Options().SetShowBuffer(true);
  const ProgramLineList lines({"G90G0X10.Y5.", "G1X20.", "G3X30.Y0R5.", "G0X0"});
  EXPECT_TRUE(runner.executor.ExecuteCurrentLine(true, lines, 0));
  EXPECT_EQ(runner.lookAhead[0].EditorLine, 1);
  EXPECT_TRUE(runner.lookAhead[0].MotionPresent);
  EXPECT_EQ(runner.lookAhead[1].MotionG, 1);
  EXPECT_NEAR(runner.lookAhead[1].Target.x, 20, 1e-9L);
  EXPECT_NEAR(runner.lookAhead[1].Target.y, 5, 1e-9L);
  EXPECT_EQ(runner.lookAhead[2].MotionG, 3);
  EXPECT_NEAR(runner.lookAhead[2].R, 5, 1e-9L);
  EXPECT_NEAR(runner.lookAhead[2].Target.x, 30, 1e-9L);
  // The display text is each word followed by a space.
  EXPECT_EQ(runner.lookAhead[1].DisplayText, "G1 X20. ");
  // Only line 0 was executed.
  EXPECT_EQ(runner.state.ModalRecord[kMotionGroup], 0);
}

TEST(BlockExecutorCurrentLine, RefreshAfterAJumpExecutesNothing) {
  BlockRunner runner;
  const ProgramLineList lines({"G1X20.F100"});
  runner.lookAhead[0].EditorLine = 4;
  // With false nothing is executed: record 0 is filled from the line, its EditorLine of 4 is kept,
  // and F and the motion group stay 0.
  EXPECT_TRUE(runner.executor.ExecuteCurrentLine(false, lines, 0));
  EXPECT_EQ(runner.lookAhead[0].MotionG, 1);
  EXPECT_EQ(runner.lookAhead[0].EditorLine, 4);
  EXPECT_NEAR(runner.state.ModalRecord[kWordF], 0, 1e-9L);
  EXPECT_EQ(runner.state.ModalRecord[kMotionGroup], 0);
}

}  // namespace
}  // namespace osmet::test

namespace osmet::test {
namespace {

struct DrawOffsetCase {
  const char* comment;
  std::int32_t g10Type;
  Real listDiameter;
  std::size_t marks;
  Real radius;
};

TEST(BlockExecutorComments, DrawOffsetMarksTheSpindleToolRadius) {
  // A list diameter of 10 gives radius 5; without a list entry, type 2 takes slot 2 of record 4
  // (3) and type 0 takes slot 0 (1); case and trailing text do not matter, but a misspelled
  // comment marks nothing.
  const std::vector<DrawOffsetCase> cases{
      {"(DRAW-OFFSET)", 2, 10, 1, 5}, {"(draw-offset) rest", 2, 10, 1, 5},
      {"(DRAW-OFFSET)", 2, 0, 1, 3},  // D geometry of the tool's record
      {"(DRAW-OFFSET)", 0, 0, 1, 1},  // the first slot
      {"(DRAW-OFSET)", 2, 10, 0, 0},
  };
  for (const DrawOffsetCase& c : cases) {
    BlockRunner runner;
    runner.ops.Options().SetG10Type(c.g10Type);
    runner.ops.Options().SetATC_Type(0);
    runner.store.SetToolOffset(4, 0, 1);
    runner.store.SetToolOffset(4, 2, 3);
    if (c.listDiameter > 0) runner.host.toolDiameters[4] = c.listDiameter;
    runner.Run(c.comment);
    // Before any T word the spindle holds no tool, so no mark is made.
    EXPECT_TRUE(runner.host.radiusMarks.empty()) << "no tool yet";
    runner.RunAll({"T4", "G0X7."});
    runner.Run(c.comment);
    ASSERT_EQ(runner.host.radiusMarks.size(), c.marks) << c.comment;
    if (c.marks == 0) continue;
    EXPECT_NEAR(runner.host.radiusMarks[0].radius, c.radius, 1e-9L) << c.comment;
    // The mark sits at the current position, X7.
    EXPECT_NEAR(runner.host.radiusMarks[0].position.x, 7, 1e-9L) << c.comment;
  }
}

}  // namespace
}  // namespace osmet::test
