// Macro statements IF, THEN, GOTO, WHILE, DO, END: their checks, their
// effects within a block, and the jumps of programs run row by row.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "block_runner.h"
#include "interp/machine_state.h"
#include "program_runner.h"

namespace osmet::test {
namespace {

using Rows = std::vector<std::size_t>;

// Locals are stored from index 0, so #1 is element 0 and #2 is element 1; number must be at least
// 1.
const LocalVariable& Local(BlockRunner& runner, std::size_t number) { return runner.state.CurrentLocals()[number - 1]; }

// ---- Checks: each message aborts the block with ProgramControlCode -4.

struct CheckCase {
  // The block is run alone in a fresh runner, and message must be the only error it reports.
  const char* block;
  MsgId message;
};

class MacroStatementChecks : public testing::TestWithParam<CheckCase> {};

// The vector comparison fails if a second message appears. A JumpRow of -1 shows that no jump was
// set up before the check stopped the block.
TEST_P(MacroStatementChecks, GiveTheirMessageAndStopTheRun) {
  BlockRunner runner;
  runner.Run(GetParam().block);
  EXPECT_EQ(runner.Errors(), std::vector<MsgId>{GetParam().message}) << GetParam().block;
  EXPECT_TRUE(runner.state.ProgramControlIs(kControlError));
  EXPECT_EQ(runner.fields.JumpRow, -1);
}

// Each case shows which check fires first. "IF[1] THEN #2" fails because a bare variable is not an
// assignment, and "WHILE[1] END1" fails because any word but DO after WHILE is refused. "WHILE[0]
// DO1" searches for END1, so it reports BranchTargetNotFound rather than DoEndUnpaired.
// 99999*99999 evaluates to 9999800001.
INSTANTIATE_TEST_SUITE_P(
    Statements, MacroStatementChecks,
    testing::Values(CheckCase{"IF", MsgId::ConditionMissing}, CheckCase{"IF THEN #1=1", MsgId::ConditionMissing},
                    CheckCase{"IF[1]", MsgId::GotoOrThenMissing}, CheckCase{"IF[1] X10.", MsgId::GotoOrThenMissing},
                    CheckCase{"IF[1] THEN", MsgId::ThenNeedsAssignmentOrGoto},
                    CheckCase{"IF[1] THEN G0 X0", MsgId::ThenNeedsAssignmentOrGoto},
                    CheckCase{"IF[1] THEN #2", MsgId::ThenNeedsAssignmentOrGoto},
                    // THEN's own check comes before the missing IF.
                    CheckCase{"THEN X1.", MsgId::ThenNeedsAssignmentOrGoto}, CheckCase{"THEN #2=5", MsgId::IfMissing},
                    CheckCase{"THEN GOTO10", MsgId::IfMissing}, CheckCase{"GOTO", MsgId::BranchNumberMissing},
                    CheckCase{"GOTO N10", MsgId::BranchNumberMissing}, CheckCase{"WHILE", MsgId::ConditionMissing},
                    CheckCase{"WHILE[1]", MsgId::WhileNeedsDo}, CheckCase{"WHILE[1] END1", MsgId::WhileNeedsDo},
                    CheckCase{"DO", MsgId::LoopNumberMissing}, CheckCase{"END", MsgId::LoopNumberMissing},
                    // A number no line can carry is a target that is not there.
                    CheckCase{"GOTO[99999*99999]", MsgId::BranchTargetNotFound},
                    CheckCase{"END[99999*99999]", MsgId::DoEndUnpaired},
                    // Without program lines every search fails.
                    CheckCase{"GOTO10", MsgId::BranchTargetNotFound}, CheckCase{"END1", MsgId::DoEndUnpaired},
                    CheckCase{"WHILE[0] DO1", MsgId::BranchTargetNotFound}));

// One message is compared byte for byte with its stored CP932 text. The other is compared with a
// UTF-8 literal converted through cp932::FromUtf8.
TEST(MacroStatementChecks, MessageTextsAreExact) {
  EXPECT_EQ(MessageText(MsgId::DoEndUnpaired),
            "\x82\x63\x82\x6e\x81\x60\x82\x64\x82\x6d\x82\x63\x82\xaa\x91\xce\x82\xc5"
            "\x82\xc8\x82\xa2\x81\x49");
  EXPECT_EQ(MessageText(MsgId::WhileNeedsDo), cp932::FromUtf8("WHILE の後ろはDO でないといけません！"));
}

// After IfMissing, #2 is still vacant, so the assignment after THEN never ran. The G0 X5. before
// the failing IF sends no path line either: the error drops the whole block, including words that
// came before it.
TEST(MacroStatementChecks, AFailedStatementLeavesTheRestOfTheBlockUndone) {
  BlockRunner runner;
  runner.Run("THEN #2=5");
  EXPECT_TRUE(Local(runner, 2).vacant);
  EXPECT_FALSE(runner.Run("G0 X5. IF[1] Y2."));
  EXPECT_TRUE(runner.host.pathLines.empty());
}

// ---- Effects inside one block.

struct ConditionCase {
  // Written into #1 as a non-vacant local before the IF and the WHILE read it.
  Real value;
  bool holds;
};

class IfConditions : public testing::TestWithParam<ConditionCase> {};

// IfState keeps 1 for true whatever the condition's value, so -1 still means
// "no IF".
TEST_P(IfConditions, HoldWhenTheyRoundToAnythingButZero) {
  BlockRunner runner;
  runner.state.CurrentLocals()[0] = {GetParam().value, false};
  runner.Run("IF[#1] THEN #2=5");
  EXPECT_TRUE(runner.Errors().empty());
  EXPECT_EQ(runner.fields.IfState, GetParam().holds ? 1 : 0);
  EXPECT_EQ(Local(runner, 2).vacant, !GetParam().holds) << GetParam().value;
  runner.Run("WHILE[#1] DO0");
  EXPECT_EQ(runner.fields.WhileState, GetParam().holds ? 1 : 0);
}

// 0.4 rounds to 0 and 0.6 rounds to 1, so the boundary lies between them.
INSTANTIATE_TEST_SUITE_P(Values, IfConditions,
                         testing::Values(ConditionCase{1, true}, ConditionCase{0, false}, ConditionCase{-1, true},
                                         ConditionCase{2, true}, ConditionCase{0.4L, false},
                                         ConditionCase{0.5L, false},  // halves round to even
                                         ConditionCase{0.6L, true}, ConditionCase{1.5L, true}));

// Run returns false although X5. follows, and GotoTarget stays -1, so the GOTO's number was never
// taken.
TEST(MacroStatementEffects, AFalseIfEndsTheBlockBeforeItsGoto) {
  BlockRunner runner;
  EXPECT_FALSE(runner.Run("IF[0] GOTO10 X5."));
  EXPECT_TRUE(runner.Errors().empty());
  EXPECT_EQ(runner.fields.GotoTarget, -1);
  EXPECT_EQ(runner.fields.JumpRow, -1);
}

// The flag is kept per pass. A failed IF still marks the block.
TEST(MacroStatementEffects, KeywordsMarkTheBlockAsAMacroStatement) {
  BlockRunner runner;
  runner.Run("G0 X1.");
  EXPECT_FALSE(runner.state.Flags.MacroStatementBlock[kExecutingPass]);
  runner.Run("IF[0] GOTO10");
  EXPECT_TRUE(runner.state.Flags.MacroStatementBlock[kExecutingPass]);
}

// END 0, and DO 0 after a false WHILE, name no loop: nothing is searched.
TEST(MacroStatementEffects, LoopNumberZeroMakesNoJump) {
  // "WHILE[1] DO5" shows that a true WHILE enters its body without looking for its END, so it
  // needs no search either.
  for (const char* block : {"END0", "WHILE[0] DO0", "WHILE[1] DO5"}) {
    BlockRunner runner;
    runner.Run(block);
    EXPECT_TRUE(runner.Errors().empty()) << block;
    EXPECT_FALSE(runner.state.ProgramControlIs(kControlError)) << block;
    EXPECT_EQ(runner.fields.JumpRow, -1) << block;
  }
}

// The G0 X5. after DO or END makes no motion, so Run returns false. This also holds for END0,
// which names no loop.
TEST(MacroStatementEffects, DoAndEndEndTheBlock) {
  BlockRunner runner;
  EXPECT_FALSE(runner.Run("WHILE[1] DO1 G0 X5."));
  EXPECT_FALSE(runner.Run("END0 G0 X5."));
}

// ---- Programs run row by row.

TEST(ControlFlowPrograms, IfGotoJumpsOnlyWhenTheConditionHolds) {
  // Rows are zero-based. "GOTO 100" finds N100 on row 2, and row 1 is skipped only in the taken
  // run.
  const ProgramLineList program = ProgramOf({"IF[#1 GT 0] GOTO 100", "#2=1", "N100 #3=1", "M30"});
  BlockRunner taken;
  taken.state.CurrentLocals()[0] = {1, false};
  EXPECT_EQ(RunProgram(taken, program).rows, (Rows{0, 2, 3}));
  EXPECT_TRUE(Local(taken, 2).vacant);

  BlockRunner notTaken;
  notTaken.state.CurrentLocals()[0] = {0, false};
  EXPECT_EQ(RunProgram(notTaken, program).rows, (Rows{0, 1, 2, 3}));
  EXPECT_EQ(Local(notTaken, 2).value, 1);
}

// The search for N10 starts below the GOTO row and wraps to the top. Trace: #1 becomes 1, 2 and 3.
// At 3 the condition fails and row 3 (M30) runs.
TEST(ControlFlowPrograms, IfGotoFindsATargetAboveAfterWrappingRound) {
  BlockRunner runner;
  const ProgramLineList program = ProgramOf({"#1=0", "N10 #1=#1+1", "IF[#1 LT 3] GOTO10", "M30"});
  EXPECT_EQ(RunProgram(runner, program).rows, (Rows{0, 1, 2, 1, 2, 1, 2, 3}));
  EXPECT_EQ(Local(runner, 1).value, 3);
}

// The wrapped search ends with the jumping row itself.
TEST(ControlFlowPrograms, GotoMayNameItsOwnBlock) {
  BlockRunner runner;
  // Rows: #1 goes 1, 2, 3 on row 1, which repeats three times. Then the IF fails and row 2 runs.
  const ProgramLineList program = ProgramOf({"#1=0", "N5 #1=#1+1 IF[#1 LT 3] GOTO5", "M30"});
  EXPECT_EQ(RunProgram(runner, program).rows, (Rows{0, 1, 1, 1, 2}));
}

TEST(ControlFlowPrograms, ComputedGotoFindsASequenceNumberAfterOtherWords) {
  BlockRunner runner;
  // #10 gives the target 20, which matches N0020 even though that row starts with G0 X1. and
  // writes leading zeros. Row 2 is skipped, so #1 stays vacant.
  const ProgramLineList program = ProgramOf({"#10=20", "GOTO #10", "#1=1", "G0 X1. N0020", "M30"});
  EXPECT_EQ(RunProgram(runner, program).rows, (Rows{0, 1, 3, 4}));
  EXPECT_TRUE(Local(runner, 1).vacant);
}

TEST(ControlFlowPrograms, WhileLoopRunsItsBodyUntilTheConditionFails) {
  BlockRunner runner;
  // END1 returns to the WHILE row itself (row 1), so the condition is evaluated again. Trace: rows
  // 1, 2, 3 run three times with #1 reaching 3. The fourth test fails and the run resumes at row
  // 4, just below END1.
  const ProgramLineList program = ProgramOf({"#1=0", "WHILE[#1 LT 3] DO1", "#1=#1+1", "END1", "#2=7", "M30"});
  const ProgramTrace trace = RunProgram(runner, program);
  EXPECT_EQ(trace.rows, (Rows{0, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 4, 5}));
  EXPECT_EQ(Local(runner, 1).value, 3);
  EXPECT_EQ(Local(runner, 2).value, 7);
}

TEST(ControlFlowPrograms, WhileFalseAtTheStartGoesOnAfterItsEnd) {
  BlockRunner runner;
  // The END1 on row 3 is found although G0 X1. precedes it on that row. Rows 2 and 3 are both
  // skipped, so #1 stays 5 and the G0 never runs.
  const ProgramLineList program = ProgramOf({"#1=5", "WHILE[#1 LT 3] DO1", "#1=#1+1", "G0 X1. END1", "#2=7", "M30"});
  EXPECT_EQ(RunProgram(runner, program).rows, (Rows{0, 1, 4, 5}));
  EXPECT_EQ(Local(runner, 1).value, 5);
}

// Nothing follows the END: the run ends after the skip.
TEST(ControlFlowPrograms, SkippingToAnEndOnTheLastRowEndsTheRun) {
  BlockRunner runner;
  const ProgramLineList program = ProgramOf({"WHILE[0] DO2", "#1=1", "END2"});
  EXPECT_EQ(RunProgram(runner, program).rows, (Rows{0}));
  // JumpRow is the row after END2, here 3. That equals the program's row count, so the run ends
  // without an error.
  EXPECT_EQ(runner.fields.JumpRow, 3);
  EXPECT_TRUE(runner.Errors().empty());
}

// END m returns to the nearest DO m above it: the inner loop's END to the
// inner WHILE, and so does the outer loop's END.
TEST(ControlFlowPrograms, NestedLoopsWithTheSameNumberReturnToTheNearestDo) {
  BlockRunner runner;
  // The outer END1 on row 9 goes back to row 4, the inner WHILE, not to row 2. There #2 is already
  // 3, so the run skips to row 8 and repeats 4, 8, 9. The outer condition is never tested again,
  // so only the 24-row limit ends the trace. #3 is 3 because the inner body ran just three times.
  const ProgramLineList program = ProgramOf({"#1=0", "#3=0", "WHILE[#1 LT 2] DO1", "#2=0", "WHILE[#2 LT 3] DO1",
                                             "#2=#2+1", "#3=#3+1", "END1", "#1=#1+1", "END1", "M30"});
  const ProgramTrace trace = RunProgram(runner, program, 24);
  const Rows innerThreeTimes{0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7, 4, 5, 6, 7, 4, 8, 9, 4, 8, 9, 4, 8};
  EXPECT_EQ(trace.rows, innerThreeTimes);
  EXPECT_EQ(Local(runner, 3).value, 3);
  EXPECT_TRUE(runner.Errors().empty());
}

TEST(ControlFlowPrograms, EndWithoutItsDoStopsTheRun) {
  BlockRunner runner;
  // END2 on row 2 finds only a DO1 above it, so the run stops there and M30 is never reached.
  const ProgramLineList program = ProgramOf({"WHILE[1] DO1", "#1=1", "END2", "M30"});
  EXPECT_EQ(RunProgram(runner, program).rows, (Rows{0, 1, 2}));
  EXPECT_EQ(runner.Errors(), std::vector<MsgId>{MsgId::DoEndUnpaired});
  EXPECT_EQ(runner.fields.JumpRow, -1);
}

// The skip searches downward only: an END 3 above does not count.
TEST(ControlFlowPrograms, FalseWhileWithoutItsEndBelowStopsTheRun) {
  BlockRunner runner;
  const ProgramLineList program = ProgramOf({"END3", "WHILE[0] DO3", "#1=1", "M30"});
  // Only row 1 is executed. The END3 on row 0 lies above it, so the downward skip cannot find it.
  runner.executor.ExecuteCurrentLine(true, program, 1);
  EXPECT_EQ(runner.Errors(), std::vector<MsgId>{MsgId::BranchTargetNotFound});
  EXPECT_TRUE(runner.state.ProgramControlIs(kControlError));
}

TEST(ControlFlowPrograms, GotoWithoutItsSequenceNumberStopsTheRun) {
  BlockRunner runner;
  // N30 inside parentheses does not count, and N300 is a different number, so no row matches.
  const ProgramLineList program = ProgramOf({"GOTO 30", "(N30)", "N300", "M30"});
  EXPECT_EQ(RunProgram(runner, program).rows, (Rows{0}));
  EXPECT_EQ(runner.Errors(), std::vector<MsgId>{MsgId::BranchTargetNotFound});
}

// Only the executing pass jumps and reports: with the buffer display on,
// the next two rows are looked at and their statements skipped.
TEST(ControlFlowPrograms, LookAheadPassesNeitherJumpNorReport) {
  BlockRunner runner;
  // With the buffer display on, ExecuteCurrentLine also reads rows 1 and 2, whose GOTO 99 and bare
  // G0 after THEN would each fail if executed.
  runner.ops.Options().SetShowBuffer(true);
  const ProgramLineList program = ProgramOf({"G0 X1.", "GOTO 99", "IF[1] THEN G0 X0", "END2"});
  runner.executor.ExecuteCurrentLine(true, program, 0);
  EXPECT_TRUE(runner.Errors().empty());
  EXPECT_EQ(runner.fields.JumpRow, -1);
  EXPECT_FALSE(runner.state.ProgramControlIs(kControlError));

  // The refresh after a jump looks at the row in pass 1.
  runner.executor.ExecuteCurrentLine(false, program, 3);
  EXPECT_TRUE(runner.Errors().empty());
  EXPECT_EQ(runner.fields.JumpRow, -1);

  // EndNumber and DoSkipNumber staying -1 shows that the look-ahead passes do not even record the
  // loop numbers.
  for (std::size_t pass : {std::size_t{1}, std::size_t{2}}) {
    runner.executor.ExecuteBlock("END2", pass);
    runner.executor.ExecuteBlock("WHILE[0] DO3", pass);
  }
  EXPECT_TRUE(runner.Errors().empty());
  EXPECT_EQ(runner.fields.EndNumber, -1);
  EXPECT_EQ(runner.fields.DoSkipNumber, -1);
}

}  // namespace
}  // namespace osmet::test
