/*
 * Tests how the interpreter calls and returns from subprograms and macros: reporting a block's
 * call, undoing it, returning with M99, and taking stored modal calls. Most tests run blocks
 * through CallHarness, which returns a CallStep that may hold a call, a return, or neither. Other
 * tests drive BlockRunner or a bare MachineState, then call ReturnFromCall or TakeModalCall
 * directly. A block must make its call before an M99 block can return from it. The harness's
 * special codes and T-code option must be set before the block they affect.
 */
#include "interp/call_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "call_harness.h"
#include "interp/state_lifecycle.h"
#include "options/options_block.h"

namespace osmet::test {
namespace {

using Kind = ReturnAction::Kind;

// ---- PendingCall

TEST(PendingCall, ReportsTheProgramAndTheStartSequenceOfTheBlocksCall) {
  // Each case pairs a block with the program it should call, or none if the block makes no call,
  // and with the start sequence taken from H. For example, "M98 P1000 H20" calls 1000 at sequence
  // 20, and "M98 P1000 X1.2.3" reports no call.
  struct Case {
    const char* block;
    std::optional<std::int32_t> program;
    std::int32_t startSequence;
  };
  // "M98 P0" still reports a call to program 0, so program 0 does not mean "no call" here.
  for (const Case& check : {Case{"G1 X1. F100", {}, 0}, Case{"M98 P1000", 1000, 0}, Case{"M98 P1000 H20", 1000, 20},
                            Case{"G65 P9100 H5", 9100, 0}, Case{"M98 P0", 0, 0}, Case{"M98 P1000 X1.2.3", {}, 0}}) {
    CallHarness harness;
    const CallStep step = harness.Block(check.block);
    // The assert keeps the dereference of check.program below from touching an empty optional.
    ASSERT_EQ(step.call.has_value(), check.program.has_value()) << check.block;
    if (!step.call) continue;
    EXPECT_EQ(step.call->Program, *check.program) << check.block;
    EXPECT_EQ(step.call->StartSequence, check.startSequence) << check.block;
  }
}

// ---- UndoPendingCall

TEST(UndoPendingCall, PutsTheCallStateBackAsBeforeTheBlock) {
  // Each block starts a call of a different kind: M98, G65, the special code M130 set up below,
  // and T5 through the T-code subprogram option. After the undo, every depth, frame and pending
  // marker is back at its empty value.
  for (const char* block : {"M98 P7777", "G65 P7777 A1.", "M130", "T5"}) {
    CallHarness harness;
    harness.SetSpecialCode(0, 3, 130);
    // T5 starts a call only while this option is on.
    harness.runner.ops.Options().SetTCodeSub(true);
    ASSERT_TRUE(harness.Block(block).call) << block;
    UndoPendingCall(harness.State());
    EXPECT_EQ(harness.State().SubprogramDepth, 0) << block;
    EXPECT_EQ(harness.State().MacroLevel, 0) << block;
    EXPECT_EQ(harness.State().CallStack[1].CallType, 0) << block;
    EXPECT_EQ(harness.State().CallStack[1].CalledProgram, 0) << block;
    // -1 is the "nothing pending" value; the later tests expect it too.
    EXPECT_EQ(harness.State().CallPendingDepth, -1) << block;
    EXPECT_FALSE(harness.State().CallSpecialFlag) << block;
  }
}

// M130 makes a special call at depth 0 and M98 then calls one level deeper. The undo removes only
// the M98 call, so depth 1, pending depth 0, the flag and the frame holding 9003 are what M130
// left.
TEST(UndoPendingCall, KeepsASpecialCallMadeFurtherOut) {
  CallHarness harness;
  harness.SetSpecialCode(0, 3, 130, true);
  harness.Block("M130");
  harness.Block("M98 P7777");
  UndoPendingCall(harness.State());
  EXPECT_EQ(harness.State().CallDepth(), 1);
  EXPECT_EQ(harness.State().CallPendingDepth, 0);
  EXPECT_TRUE(harness.State().CallSpecialFlag);
  EXPECT_EQ(harness.State().CallStack[1].CalledProgram, 9003);
}

// ---- ReturnFromCall

TEST(ReturnFromCall, RunsTheCalledProgramLTimesThenGoesBackToTheCaller) {
  CallHarness harness;
  // The caller's index is set before the call and changed afterwards. The return still reports 1,
  // so CallerProgram comes from the saved frame, not from the current ProgramIndex.
  harness.State().ProgramIndex = 1;
  // The 5 is the call block's line, which comes back below as ReturnLine.
  harness.Block("M98 P1000 L3", 5);
  harness.State().ProgramIndex = 4;  // the editor shows O1000

  // L3 runs O1000 three times: the first two M99s restart it at depth 1 and the third goes back to
  // the caller.
  for (Kind expected : {Kind::RestartCalled, Kind::RestartCalled}) {
    const CallStep step = harness.Block("M99");
    ASSERT_TRUE(step.returned);
    EXPECT_EQ(step.returned->kind, expected);
    EXPECT_EQ(harness.State().CallDepth(), 1);
  }
  const CallStep step = harness.Block("M99");
  ASSERT_TRUE(step.returned);
  EXPECT_EQ(step.returned->kind, Kind::BackToCaller);
  EXPECT_EQ(step.returned->CallerProgram, 1);
  EXPECT_EQ(step.returned->ReturnLine, 5);
  EXPECT_EQ(step.returned->Sequence, 0);
  EXPECT_FALSE(step.returned->MacroReturn);
  EXPECT_EQ(harness.State().CallDepth(), 0);
  // The popped frame's repeat count is reset.
  EXPECT_EQ(harness.State().CallStack[1].RepeatCount, 0);
}

// Leaving out L, L0 and L1 all give a single pass, so the first M99 already returns.
TEST(ReturnFromCall, WithoutRepeatsOrWithL0RunsOnce) {
  for (const char* call : {"M98 P1000", "M98 P1000 L0", "M98 P1000 L1"}) {
    CallHarness harness;
    harness.Block(call);
    const CallStep step = harness.Block("M99");
    ASSERT_TRUE(step.returned) << call;
    EXPECT_EQ(step.returned->kind, Kind::BackToCaller) << call;
  }
}

TEST(ReturnFromCall, M99WithPContinuesAtThatSequenceOfTheCaller) {
  CallHarness harness;
  harness.Block("M98 P1000", 3);
  const CallStep step = harness.Block("M99 P50");
  ASSERT_TRUE(step.returned);
  EXPECT_EQ(step.returned->kind, Kind::BackToCaller);
  EXPECT_EQ(step.returned->ReturnLine, 3);
  EXPECT_EQ(step.returned->Sequence, 50);
}

TEST(ReturnFromCall, InTheMainProgram) {
  // At depth 0, M99 ends the program, while M99 P10 jumps to N10 in the main program and leaves
  // the control code at return. Neither case counts as a macro statement block.
  for (const auto& [block, kind, sequence, control] : {std::tuple{"M99", Kind::EndOfProgram, 0, kControlEnd},
                                                       std::tuple{"M99 P10", Kind::JumpInMain, 10, kControlReturn}}) {
    BlockRunner runner;
    runner.executor.ExecuteBlock(block, kExecutingPass);
    const ReturnAction action = ReturnFromCall(runner.state);
    EXPECT_EQ(action.kind, kind) << block;
    EXPECT_EQ(action.Sequence, sequence) << block;
    EXPECT_TRUE(runner.state.ProgramControlIs(control)) << block;
    EXPECT_FALSE(runner.state.Flags.MacroStatementBlock[kExecutingPass]) << block;
  }
}

TEST(ReturnFromCall, MarksTheReturnAMacroStatementBlock) {
  BlockRunner runner;
  runner.executor.ExecuteBlock("G65 P9100", kExecutingPass);
  // FinishBlock closes the G65 block before the M99 block runs, as happens between blocks in a
  // run.
  FinishBlock(runner.state);
  runner.executor.ExecuteBlock("M99", kExecutingPass);
  const ReturnAction action = ReturnFromCall(runner.state);
  EXPECT_TRUE(action.MacroReturn);
  EXPECT_EQ(runner.state.MacroLevel, 0);
  EXPECT_TRUE(runner.state.Flags.MacroStatementBlock[kExecutingPass]);
}

// The table says how a macro return changes the called flag of the stored modal call. The flag is
// cleared when the returning level is one above fromLevel, set when the level is deeper, and left
// alone when both levels are equal.
struct ModalFlagCase {
  std::int32_t fromLevel;   // ModalCallFromLevel: the level the stored call last ran from
  std::int32_t macroLevel;  // the level returning
  bool calledBefore;
  bool calledAfter;
};

class MacroReturnModalFlags : public ::testing::TestWithParam<ModalFlagCase> {};

TEST_P(MacroReturnModalFlags, FollowTheLevelTheModalCallRanFrom) {
  const ModalFlagCase& flags = GetParam();
  MachineState state;
  state.MacroLevel = flags.macroLevel;
  // The frame at the returning level holds a macro call to 9100, so the return is a macro return.
  state.CallStack[static_cast<std::size_t>(flags.macroLevel)] = CallFrame{kMacroCallType, 9100, 0, 0, 1};
  state.ModalCallTexts[0] = ModalCallText{"G65P9100", flags.calledBefore, flags.fromLevel};
  // This sets the control code an M99 block would leave, without running a block.
  state.SetProgramControlCode(kControlReturn);
  const ReturnAction action = ReturnFromCall(state);
  EXPECT_EQ(action.kind, Kind::BackToCaller);
  EXPECT_TRUE(action.MacroReturn);
  EXPECT_EQ(state.MacroLevel, flags.macroLevel - 1);
  EXPECT_EQ(state.ModalCallTexts[0].called, flags.calledAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, MacroReturnModalFlags,
                         ::testing::Values(ModalFlagCase{0, 1, true, false},  // the modal call itself returns
                                           ModalFlagCase{1, 2, true, false},
                                           ModalFlagCase{0, 3, false, true},  // a deeper macro inside it
                                           ModalFlagCase{1, 1, true, true},   // neither: unchanged
                                           ModalFlagCase{1, 1, false, false}));

TEST(ReturnFromCall, EndsASpecialCallOnceBackAtOrAboveItsDepth) {
  // A stored special-code G66 restored a pending depth deeper than the
  // level the call runs from: the return still ends it.
  MachineState state;
  // The stored text starts with '@'. TakeModalCall gives it back without the '@' and copies
  // CallPendingDepthCopy into CallPendingDepth.
  state.ModalCallTexts[0] = ModalCallText{"@G65P9010", false, 0};
  state.CallPendingDepthCopy = 1;
  ASSERT_EQ(TakeModalCall(state), std::optional<std::string>("G65P9010"));
  EXPECT_EQ(state.CallPendingDepth, 1);
  state.MacroLevel = 1;
  state.CallStack[1] = CallFrame{kMacroCallType, 9010, 0, 0, 1};
  // Returning from level 1 clears the pending depth even though it was 1 and not shallower.
  ReturnFromCall(state);
  EXPECT_EQ(state.CallPendingDepth, -1);
}

// ---- TakeModalCall

TEST(TakeModalCall, GivesTheStoredCallOncePerLevelUntilTheReturn) {
  MachineState state;
  // An empty state gives no call.
  EXPECT_FALSE(TakeModalCall(state));
  state.MacroLevel = 1;
  state.ModalCallLevel = 1;
  state.ModalCallTexts[1] = ModalCallText{"G65P100A1.", false, 1};
  // The first take at level 1 returns the text and marks it called, keeping level 1. A second take
  // at the same level returns nothing, and since the text has no '@', the pending depth stays -1.
  EXPECT_EQ(TakeModalCall(state), std::optional<std::string>("G65P100A1."));
  EXPECT_TRUE(state.ModalCallTexts[1].called);
  EXPECT_EQ(state.ModalCallTexts[1].level, 1);
  EXPECT_FALSE(TakeModalCall(state));
  EXPECT_EQ(state.CallPendingDepth, -1);
}

// ---- Options and display

TEST(CopySpecialCodes, TakesTheFourRowsOfTheOptions) {
  // SpecialCodes is flat, with each options row holding ten entries: row 2, index 3 lands at 23,
  // and row 0, index 9 lands at 9. The negative number is copied as it is, and each flag follows
  // SetMacroCallOn.
  OptionsBlock options;
  options.SetMacroCallNo(2, 3, -125);
  options.SetMacroCallOn(2, 3, true);
  options.SetMacroCallNo(0, 9, 139);
  RunFields fields;
  CopySpecialCodes(fields, options);
  EXPECT_EQ(fields.SpecialCodes[23], -125);
  EXPECT_TRUE(fields.SpecialCodeFlags[23]);
  EXPECT_EQ(fields.SpecialCodes[9], 139);
  EXPECT_FALSE(fields.SpecialCodeFlags[9]);
}

TEST(LibraryProgramSuppressed, LibraryProgramsWithLibSkip) {
  OptionsBlock options;
  options.SetLib_Skip(true);
  // With Lib_Skip on, the boundary is 8000: 7999 runs and 8000 or above is suppressed. With it
  // off, 9010 runs.
  EXPECT_FALSE(LibraryProgramSuppressed(7999, options));
  EXPECT_TRUE(LibraryProgramSuppressed(8000, options));
  EXPECT_TRUE(LibraryProgramSuppressed(9010, options));
  options.SetLib_Skip(false);
  EXPECT_FALSE(LibraryProgramSuppressed(9010, options));
}

// ---- Rewind after calls

TEST(RewindAfterCalls, ClearsTheLocalsOfEveryLevelAndKeepsCommonsAndOffsets) {
  CallHarness harness;
  // Before the rewind, the state gets a work offset, a local, a common, two nested G65 levels and
  // a G66 modal call. This gives the rewind something to clear at several levels.
  harness.runner.store.SetWorkOffsetValue(1, 0, 100);
  harness.Block("#1=3.");
  harness.Block("#500=7.");
  harness.Block("G65 P9100 A1. B2.");
  harness.Block("G65 P9200 C3.");
  harness.Block("G66 P9300");
  // The argument of the second G65 really filled level 2, so the vacancy checks after the rewind
  // are not trivially true.
  ASSERT_FALSE(harness.Local(2, 3).vacant);

  harness.runner.RewindState();
  for (const LocalVariableLevel& level : harness.State().LocalVariables) {
    for (const LocalVariable& local : level) EXPECT_TRUE(local.vacant);
  }
  EXPECT_EQ(harness.State().CallDepth(), 0);
  for (const ModalCallText& text : harness.State().ModalCallTexts) EXPECT_EQ(text.text, "");
  // Common #500 and the work offset survive the rewind, unlike locals, call depth and modal call
  // texts.
  EXPECT_EQ(harness.runner.store.CommonVariable(500).value, 7);
  EXPECT_FALSE(harness.runner.store.CommonVariable(500).vacant);
  EXPECT_EQ(harness.runner.store.WorkOffsetValue(1, 0), 100);
}

}  // namespace
}  // namespace osmet::test
