/*
 * Checks how blocks set up calls, each test driving a fresh CallHarness block by block and then
 * reading the MachineState it leaves. G65 and M98 blocks open a frame in CallStack at the new
 * depth, and G65 also fills the locals of the next macro level from the argument words. G66 stores
 * a G65 text that runs after motion blocks until G67. Special codes turn G and M words into calls
 * of O9000-range programs while the library is loaded, and T words call O9000 under the T-code
 * option. A block that fails or passes a nesting limit leaves the whole call state as it was.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/cp932.h"
#include "call_harness.h"
#include "interp/call_stack.h"
#include "interp/modal_record.h"

namespace osmet::test {
namespace {

// Argument values come from parsed words and Real arithmetic, so they are compared within this
// margin instead of exactly.
constexpr Real kTolerance = 1e-9L;

// ---- Arguments

struct Argument {
  // The local number (#1 is 1) the argument should land in.
  std::int32_t number;
  Real value;
  // False for a word written without a decimal point, whose value the case states already scaled.
  bool hasPoint = true;
};

struct ArgumentCase {
  const char* block;
  // Locals of level 1 missing from this list are checked to be vacant.
  std::vector<Argument> expected;  // every other local of the new level is vacant
};

class CallArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(CallArguments, GoIntoTheLocalsOfTheNewLevel) {
  CallHarness harness;
  const CallStep step = harness.Block(GetParam().block);
  ASSERT_TRUE(step.call);
  ASSERT_EQ(harness.State().MacroLevel, 1);
  // Sized one past the local count so it can be indexed by the variable number directly; index 0
  // stays unused.
  std::vector<bool> written(kLocalVariableCount + 1, false);
  for (const Argument& argument : GetParam().expected) {
    const LocalVariable& local = harness.Local(1, argument.number);
    EXPECT_FALSE(local.vacant) << "#" << argument.number;
    EXPECT_NEAR(local.value, argument.value, kTolerance) << "#" << argument.number;
    EXPECT_EQ(local.hasPoint, argument.hasPoint) << "#" << argument.number;
    written[static_cast<std::size_t>(argument.number)] = true;
  }
  // Every local the case did not name must be vacant, so a stray write to any other number of
  // level 1 also fails the test.
  for (std::int32_t number = 1; number <= static_cast<std::int32_t>(kLocalVariableCount); ++number) {
    if (!written[static_cast<std::size_t>(number)]) {
      EXPECT_TRUE(harness.Local(1, number).vacant) << "#" << number;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CallArguments,
    ::testing::Values(
        ArgumentCase{"G65 P9100 A1. B2. C3. D4. E5. F6. H7. M8. Q9. R10. S11. T12. U13. V14. W15. X16. Y17. Z18.",
                     {{1, 1},
                      {2, 2},
                      {3, 3},
                      {7, 4},
                      {8, 5},
                      {9, 6},
                      {11, 7},
                      {13, 8},
                      {17, 9},
                      {18, 10},
                      {19, 11},
                      {20, 12},
                      {21, 13},
                      {22, 14},
                      {23, 15},
                      {24, 16},
                      {25, 17},
                      {26, 18}}},
        ArgumentCase{"G65 P9100 A1. B2. I3. J4. K5. I6.", {{1, 1}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}}},
        // J after K and K after K start new sets; K after J stays in the set.
        ArgumentCase{"G65 P9100 I1. K2. J3. K4. K5.", {{4, 1}, {6, 2}, {8, 3}, {9, 4}, {12, 5}}},
        // The first and second argument forms share #7 to #9: the later word wins.
        ArgumentCase{"G65 P9100 D4. I1. J2. K3. I5.", {{4, 1}, {5, 2}, {6, 3}, {7, 5}}},
        // The eleventh set would go beyond #33.
        ArgumentCase{"G65 P9100 I1. I2. I3. I4. I5. I6. I7. I8. I9. I10. I11.",
                     {{4, 1}, {7, 2}, {10, 3}, {13, 4}, {16, 5}, {19, 6}, {22, 7}, {25, 8}, {28, 9}, {31, 10}}},
        // Without a point a length argument is in thousandths and ADP can tell.
        ArgumentCase{"G65 P9100 X10 Y10.", {{24, 0.010L, false}, {25, 10}}},
        // G, N and O are no arguments; a vacant value counts as not written.
        ArgumentCase{"G65 P9100 G01 N5 O6 A#1 B2.", {{2, 2}}}, ArgumentCase{"G65 P9100 A[1+2]", {{1, 3}}}));

// The G01 in a G65 block is read as an argument word, so the motion group of ModalRecord stays 0.
TEST(CallArgumentWords, GWordsOfACallBlockAreNotExecuted) {
  CallHarness harness;
  harness.Block("G65 P9100 G01 X5.");
  EXPECT_EQ(harness.State().ModalRecord[kMotionGroup], 0);
}

// ---- Call frames

void ExpectFrame(const CallFrame& frame, std::int32_t type, std::int32_t called, std::int32_t caller,
                 std::int32_t returnLine, std::int32_t repeats) {
  // Compares the five fields of one frame with the expected values.
  EXPECT_EQ(frame.CallType, type);
  EXPECT_EQ(frame.CalledProgram, called);
  EXPECT_EQ(frame.CallerProgram, caller);
  EXPECT_EQ(frame.ReturnLine, returnLine);
  EXPECT_EQ(frame.RepeatCount, repeats);
}

// The new frame is entry 1 because the depth goes from 0 to 1; CallerProgram takes ProgramIndex
// (2) and ReturnLine the editor row (7) the harness set.
TEST(CallFrames, SubprogramCallFillsTheEntryOfTheNewDepth) {
  CallHarness harness;
  harness.State().ProgramIndex = 2;
  const CallStep step = harness.Block("M98 P1000 L3", 7);
  ASSERT_TRUE(step.call);
  EXPECT_EQ(step.call->Program, 1000);
  EXPECT_EQ(harness.State().SubprogramDepth, 1);
  EXPECT_EQ(harness.State().MacroLevel, 0);
  ExpectFrame(harness.State().CallStack[1], kSubprogramCallType, 1000, 2, 7, 3);
}

// G65 raises MacroLevel instead of SubprogramDepth, and A1. lands in #1 of the new level, read
// here through CurrentLocals.
TEST(CallFrames, MacroCallOpensTheNextLevel) {
  CallHarness harness;
  harness.State().ProgramIndex = 3;
  const CallStep step = harness.Block("G65 P9100 L2 A1.", 4);
  ASSERT_TRUE(step.call);
  EXPECT_EQ(step.call->Program, 9100);
  EXPECT_EQ(harness.State().SubprogramDepth, 0);
  EXPECT_EQ(harness.State().MacroLevel, 1);
  ExpectFrame(harness.State().CallStack[1], kMacroCallType, 9100, 3, 4, 2);
  EXPECT_NEAR(harness.State().CurrentLocals()[0].value, 1, kTolerance);
}

// Without L the count is 1; an explicit L0 is kept as 0 and not replaced by the default.
TEST(CallFrames, RepeatCountIsLOrOne) {
  for (const auto& [block, repeats] : {std::tuple{"M98 P1000", 1}, std::tuple{"M98 P1000 L0", 0},
                                       std::tuple{"G65 P1000", 1}, std::tuple{"G65 P1000 L5", 5}}) {
    CallHarness harness;
    harness.Block(block);
    EXPECT_EQ(harness.State().CallStack[1].RepeatCount, repeats) << block;
  }
}

// Runs the executor directly without the harness, to check only that the snapshot of depth 0 is
// copied into depth 1 for both call kinds.
TEST(CallFrames, CallCopiesTheCallersSnapshot) {
  for (const char* block : {"M98 P1000", "G65 P1000"}) {
    BlockRunner runner;
    runner.state.ModalSnapshots[0][kDistanceGroup] = 91;
    runner.executor.ExecuteBlock(block, kExecutingPass);
    EXPECT_EQ(runner.state.ModalSnapshots[1][kDistanceGroup], 91) << block;
  }
}

// The M03 after the call words is still recorded as the M word, and the call is still set up.
TEST(CallFrames, ALaterMWordDoesNotCancelTheCall) {
  CallHarness harness;
  const CallStep step = harness.Block("M98 P1000 M03");
  ASSERT_TRUE(step.call);
  EXPECT_EQ(step.call->Program, 1000);
  EXPECT_EQ(harness.State().ModalRecord[kWordM], 3);
}

// The second block starts at depth 1; ending at SubprogramDepth 2 and MacroLevel 0 shows that only
// its first call, the M98, was made.
TEST(CallFrames, ABlockSetsUpOneCallAtMost) {
  CallHarness harness;
  harness.Block("M98 P1000 M98 P1000");
  EXPECT_EQ(harness.State().CallDepth(), 1);
  harness.Block("M98 P1000 G65 P2000");
  EXPECT_EQ(harness.State().SubprogramDepth, 2);
  EXPECT_EQ(harness.State().MacroLevel, 0);
}

// #3006=1 stops the block, so no call is pending, no depth is counted and frame 1 keeps CallType
// 0.
TEST(CallFrames, MacroStopLeavesTheCallUnmade) {
  CallHarness harness;
  const CallStep step = harness.Block("M98 P1000 #3006=1");
  EXPECT_FALSE(step.call);
  EXPECT_EQ(harness.State().CallDepth(), 0);
  EXPECT_EQ(harness.State().CallStack[1].CallType, 0);
}

// ---- Nesting limits

struct NestingCase {
  // M98 blocks run first to build the nesting before the block under test.
  int subprogramCalls;
  int macroCalls;
  const char* block;
  // The one message the refused block must report.
  MsgId message;
};

class CallNesting : public ::testing::TestWithParam<NestingCase> {};

// Every preparing call must succeed without error; the state copied before the refused block is
// the reference for the depths afterwards.
TEST_P(CallNesting, DeepestCallGivesItsMessageAndChangesNothing) {
  const NestingCase& nesting = GetParam();
  CallHarness harness;
  for (int i = 0; i < nesting.subprogramCalls; ++i) ASSERT_TRUE(harness.Block("M98 P1000").call);
  for (int i = 0; i < nesting.macroCalls; ++i) ASSERT_TRUE(harness.Block("G65 P1000").call);
  const MachineState before = harness.State();
  ASSERT_TRUE(harness.runner.Errors().empty());

  const CallStep step = harness.Block(nesting.block);
  EXPECT_TRUE(step.failed);
  EXPECT_FALSE(step.call);
  EXPECT_EQ(harness.runner.Errors(), std::vector<MsgId>{nesting.message});
  EXPECT_EQ(harness.State().SubprogramDepth, before.SubprogramDepth);
  EXPECT_EQ(harness.State().MacroLevel, before.MacroLevel);
  // A refused G66 must not store its modal call text either.
  EXPECT_EQ(harness.State().ModalCallTexts[0].text, "");
}

// The rows show nine open calls, of either kind, refusing a tenth, with the message of the refused
// kind: six M98 and three G65 make G65 report the macro message with only three macro levels open.
// Four G65 levels refuse a fifth G65 or G66.
INSTANTIATE_TEST_SUITE_P(Table, CallNesting,
                         ::testing::Values(NestingCase{9, 0, "M98 P1000", MsgId::SubprogramNestingTooDeep},
                                           NestingCase{0, 4, "G65 P1000", MsgId::MacroNestingTooDeep},
                                           NestingCase{0, 4, "G66 P1000", MsgId::MacroNestingTooDeep},
                                           NestingCase{6, 3, "G65 P1000", MsgId::MacroNestingTooDeep},
                                           NestingCase{5, 4, "M98 P1000", MsgId::SubprogramNestingTooDeep}));

TEST(CallNestingMessages, ExactTexts) {
  // Messages are held in cp932, so the expected UTF-8 text is converted before comparing.
  EXPECT_EQ(MessageText(MsgId::SubprogramNestingTooDeep), cp932::FromUtf8("サブプロのネストが深すぎます！"));
  EXPECT_EQ(MessageText(MsgId::MacroNestingTooDeep), cp932::FromUtf8("マクロのネストが深すぎます！"));
}

// ---- A failed block leaves the call state as it was

// The call state in comparable form.
auto CallState(const MachineState& state) {
  // Gathers every frame, every stored modal call text, the locals of level 1 and the scalar call
  // fields into one tuple, so a single equality covers the whole call state.
  std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t>> frames;
  for (const CallFrame& frame : state.CallStack) {
    frames.emplace_back(frame.CallType, frame.CalledProgram, frame.CallerProgram, frame.ReturnLine, frame.RepeatCount);
  }
  std::vector<std::tuple<std::string, bool, std::int32_t>> texts;
  for (const ModalCallText& text : state.ModalCallTexts) texts.emplace_back(text.text, text.called, text.level);
  std::vector<std::tuple<Real, bool, bool>> arguments;
  for (const LocalVariable& local : state.LocalVariables[1])
    arguments.emplace_back(local.value, local.vacant, local.hasPoint);
  return std::tuple{state.SubprogramDepth,
                    state.MacroLevel,
                    state.ModalCallLevel,
                    state.CallPendingDepth,
                    state.CallPendingDepthCopy,
                    state.CallSpecialFlag,
                    state.ModalRecord[kMacroModalGroup],
                    frames,
                    texts,
                    arguments};
}

class FailedCallBlock : public ::testing::TestWithParam<const char*> {};

TEST_P(FailedCallBlock, LeavesTheCallStateAsBeforeTheBlock) {
  CallHarness harness;
  // Codes for M130, G100 and a negative, thus modal, M120 are set so that every kind of call block
  // can be tried.
  harness.SetSpecialCode(0, 3, 130);
  harness.SetSpecialCode(1, 0, 100);
  harness.SetSpecialCode(2, 1, -120);
  harness.runner.ops.Options().SetTCodeSub(true);
  // G66 P500 A1. is stored first so a failing G67 can be seen not to remove it.
  harness.Block("G66 P500 A1.");  // a stored modal call, for G67 to take away
  const auto before = CallState(harness.State());

  // Each parameter block carries a call together with a word that fails the block; nothing of the
  // call may remain.
  const CallStep step = harness.Block(GetParam());
  EXPECT_TRUE(step.failed);
  EXPECT_FALSE(step.call);
  EXPECT_FALSE(harness.runner.Errors().empty());
  EXPECT_EQ(CallState(harness.State()), before);
}

INSTANTIATE_TEST_SUITE_P(Table, FailedCallBlock,
                         ::testing::Values("M98 P1000 X1.2.3", "G65 P9100 A1. X1.2.3", "G65 P9100 A1. #3000=5",
                                           "G66 P9100 A1. X1.2.3", "G67 X1.2.3", "M130 X1.2.3", "T5 X1.2.3",
                                           "G100 A1. X1.2.3", "M120 A1. X1.2.3"));

// ---- G66 and G67

TEST(ModalCallText, IsTheBlockWithG65ForEveryG66) {
  // The stored text is the block without spaces, with G66, G066 or G66.0 written as G65 and the N
  // word kept; the block itself is no motion and makes no call.
  for (const auto& [block, text] :
       {std::tuple{"G66 P9100 R1. Z-5.", "G65P9100R1.Z-5."}, std::tuple{"G066 P9100", "G65P9100"},
        std::tuple{"G66.0 P9100", "G65P9100"}, std::tuple{"N10 G66 P9100 A1.", "N10G65P9100A1."}}) {
    CallHarness harness;
    const CallStep step = harness.Block(block);
    EXPECT_FALSE(step.motion) << block;
    EXPECT_FALSE(step.call) << block;
    EXPECT_EQ(harness.State().ModalCallTexts[0].text, text) << block;
    EXPECT_EQ(harness.State().ModalRecord[kMacroModalGroup], 66) << block;
    EXPECT_EQ(harness.State().CallDepth(), 0) << block;
  }
}

// X#1 is stored as the value #1 had when G66 ran (2.), so the later #1=7. does not reach the text.
TEST(ModalCallText, KeepsArgumentsAsEvaluatedAtG66) {
  CallHarness harness;
  harness.Block("#1=2.");
  harness.Block("G66 P9100 X#1");
  harness.Block("#1=7.");
  EXPECT_EQ(harness.State().ModalCallTexts[0].text, "G65P9100X2.");
}

// The modal call runs only after motion blocks of the level that stored it: G1 X20. inside O9100,
// at level 1, runs nothing, while G1 X30. back at level 0 runs it again until G67.
TEST(ModalCall, RunsAfterEachMotionBlockOfTheCallingLevelUntilG67) {
  CallHarness harness;
  harness.Block("G66 P9100 A1.");

  CallStep step = harness.Block("G1 X10. F100");
  ASSERT_EQ(step.modalCallText, std::optional<std::string>("G65P9100A1."));
  ASSERT_TRUE(step.call);
  EXPECT_EQ(step.call->Program, 9100);
  EXPECT_EQ(harness.State().MacroLevel, 1);
  EXPECT_NEAR(harness.Local(1, 1).value, 1, kTolerance);

  step = harness.Block("G1 X20.");  // inside O9100
  EXPECT_FALSE(step.modalCallText);
  EXPECT_FALSE(step.call);
  step = harness.Block("M99");
  ASSERT_TRUE(step.returned);
  EXPECT_EQ(harness.State().MacroLevel, 0);

  EXPECT_TRUE(harness.Block("G1 X30.").modalCallText);
  harness.Block("M99");
  harness.Block("G67");
  EXPECT_EQ(harness.State().ModalRecord[kMacroModalGroup], 67);
  step = harness.Block("G1 X50.");
  EXPECT_FALSE(step.modalCallText);
  EXPECT_FALSE(step.call);
}

// G66 at level 0, G65 into level 1, then G66 at level 1 makes ModalCallLevel 1; G67 there brings
// it back to 0, leaving the text of P100 in entry 0 and entry 1 empty.
TEST(ModalCall, G67MakesTheOuterG66ActiveAgain) {
  CallHarness harness;
  harness.Block("G66 P100");
  harness.Block("G65 P200");
  harness.Block("G66 P300");
  EXPECT_EQ(harness.State().ModalCallLevel, 1);
  harness.Block("G67");
  EXPECT_EQ(harness.State().ModalCallLevel, 0);
  EXPECT_EQ(harness.State().ModalCallTexts[0].text, "G65P100");
  EXPECT_EQ(harness.State().ModalCallTexts[1].text, "");
}

// ---- Special codes

struct SpecialCase {
  const char* name;
  std::size_t row;
  std::size_t entry;
  std::int32_t code;
  bool libraryLoaded;
  const char* block;
  // Set when the block should make a one-shot call of this program.
  std::optional<std::int32_t> called;  // a one-shot call of this program
  // The text stored for a modal code; it begins with '@', as the table rows show.
  const char* storedText;              // a modal call stored
  std::optional<MsgId> error;
};

class SpecialCodes : public ::testing::TestWithParam<SpecialCase> {};

// A one-shot call leaves CallPendingDepth at 0; a stored modal code keeps it at -1 with the copy
// at 0 and sets the G66 group.
TEST_P(SpecialCodes, CallTheLibraryProgramsWhileTheLibraryIsLoaded) {
  const SpecialCase& special = GetParam();
  CallHarness harness;
  harness.runner.fields.LibraryLoaded = special.libraryLoaded;
  harness.SetSpecialCode(special.row, special.entry, special.code);
  const CallStep step = harness.Block(special.block);

  EXPECT_EQ(harness.runner.Errors(), special.error ? std::vector<MsgId>{*special.error} : std::vector<MsgId>{});
  EXPECT_EQ(step.call.has_value(), special.called.has_value());
  if (step.call && special.called) {
    EXPECT_EQ(step.call->Program, *special.called);
    EXPECT_EQ(harness.State().CallPendingDepth, 0);
  }
  EXPECT_EQ(harness.State().ModalCallTexts[0].text, special.storedText ? special.storedText : "");
  if (special.storedText) {
    EXPECT_EQ(harness.State().CallPendingDepth, -1);
    EXPECT_EQ(harness.State().CallPendingDepthCopy, 0);
    EXPECT_EQ(harness.State().ModalRecord[kMacroModalGroup], 66);
  }
}

// The rows show the program number taken from row and entry: row 0 entry 3 calls 9003, row 1
// entries 0 and 5 call 9010 and 9015, row 2 entry 1 calls 9021, row 3 entries 0 and 2 call 9040
// and 9042. A negative code stores the call instead. Without the library, G100 and G12.1 fail with
// their messages while M130 fails silently and does nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SpecialCodes,
    ::testing::Values(
        SpecialCase{"GOneShot", 1, 0, 100, true, "G100 X5.", 9010, nullptr, {}},
        SpecialCase{"GNotLoaded", 1, 0, 100, false, "G100 X5.", {}, nullptr, MsgId::GAddressOutOfRange},
        SpecialCase{"GModal", 1, 0, -100, true, "G100 X5.", {}, "@G65P9010X5.", {}},
        SpecialCase{"GLaterEntry", 1, 5, 45, true, "G45 A1.", 9015, nullptr, {}},
        SpecialCase{"DecimalG", 3, 0, 121, true, "G12.1 X1.", 9040, nullptr, {}},
        SpecialCase{"DecimalGNotLoaded", 3, 0, 121, false, "G12.1 X1.", {}, nullptr, MsgId::DecimalGCodeUnsupported},
        SpecialCase{"DecimalGModal", 3, 2, -121, true, "G12.1 Z1.", {}, "@G65P9042Z1.", {}},
        SpecialCase{"MSubprogram", 0, 3, 130, true, "M130", 9003, nullptr, {}},
        SpecialCase{"MSubprogramNotLoaded", 0, 3, 130, false, "M130", {}, nullptr, {}},
        SpecialCase{"MEntryZeroUnused", 0, 0, 140, true, "M140", {}, nullptr, {}},
        SpecialCase{"MMacro", 2, 1, 120, true, "M120 A1.", 9021, nullptr, {}},
        SpecialCase{"MMacroModal", 2, 2, -125, true, "M125 X1.", {}, "@G65P9022X1.", {}}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

// P after M120 becomes #16 of the new level as any argument, and the M word is consumed so the M
// modal record does not take 120.
TEST(SpecialCodeCalls, MacroCallTakesArgumentsAndALaterPAsHash16) {
  CallHarness harness;
  harness.SetSpecialCode(2, 1, 120);
  harness.SetSpecialCode(1, 0, 100);
  const CallStep step = harness.Block("M120 A1. P5");
  ASSERT_TRUE(step.call);
  EXPECT_EQ(step.call->Program, 9021);
  EXPECT_NEAR(harness.Local(1, 1).value, 1, kTolerance);
  EXPECT_NEAR(harness.Local(1, 16).value, 5, kTolerance);
  EXPECT_TRUE(harness.State().LetterVacant[Letter('M')]);  // the M word is consumed
  EXPECT_NE(harness.State().ModalRecord[kWordM], 120);

  harness.Block("M99");
  // After M99 the G100 call takes P7 into #16 and X5. into #24 the same way.
  const CallStep g = harness.Block("G100 P7 X5.");
  ASSERT_TRUE(g.call);
  EXPECT_EQ(g.call->Program, 9010);
  EXPECT_NEAR(harness.Local(1, 16).value, 7, kTolerance);
  EXPECT_NEAR(harness.Local(1, 24).value, 5, kTolerance);
}

// Setting the flag makes CallSpecialFlag true during the call; inside, M130 is recorded as an
// ordinary M word and opens no second frame.
TEST(SpecialCodeCalls, AreOrdinaryCodesInsideTheCalledProgramUntilItReturns) {
  CallHarness harness;
  harness.SetSpecialCode(0, 3, 130, true);
  ASSERT_TRUE(harness.Block("M130").call);
  EXPECT_TRUE(harness.State().CallSpecialFlag);

  const CallStep inside = harness.Block("M130");
  EXPECT_FALSE(inside.call);
  EXPECT_EQ(harness.State().ModalRecord[kWordM], 130);
  EXPECT_EQ(harness.State().CallDepth(), 1);

  // M99 clears the flag and the pending depth, so M130 calls again afterwards.
  harness.Block("M99");
  EXPECT_EQ(harness.State().CallDepth(), 0);
  EXPECT_EQ(harness.State().CallPendingDepth, -1);
  EXPECT_FALSE(harness.State().CallSpecialFlag);
  EXPECT_TRUE(harness.Block("M130").call);
}

// The text run after the motion block has no leading '@'; running it sets CallPendingDepth to 0,
// and M99 returns it to -1.
TEST(SpecialCodeCalls, StoredModalCodeRestoresThePendingDepthWhenItRuns) {
  CallHarness harness;
  harness.SetSpecialCode(1, 0, -100);
  harness.Block("G100 X5.");
  const CallStep step = harness.Block("G1 X10. F100");
  ASSERT_EQ(step.modalCallText, std::optional<std::string>("G65P9010X5."));
  ASSERT_TRUE(step.call);
  EXPECT_EQ(step.call->Program, 9010);
  EXPECT_EQ(harness.State().CallPendingDepth, 0);
  EXPECT_NEAR(harness.Local(1, 24).value, 5, kTolerance);
  harness.Block("M99");
  EXPECT_EQ(harness.State().CallPendingDepth, -1);
}

// ---- T-code call

TEST(TCodeCall, CallsO9000WithTheToolNumberInHash149) {
  // T5 calls O9000 as a subprogram with the tool number in common #149, and the tool word stays at
  // its default.
  CallHarness harness;
  harness.runner.ops.Options().SetTCodeSub(true);
  const CallStep step = harness.Block("T5");
  ASSERT_TRUE(step.call);
  EXPECT_EQ(step.call->Program, 9000);
  EXPECT_EQ(harness.runner.store.CommonVariable(149).value, 5);
  EXPECT_FALSE(harness.runner.store.CommonVariable(149).vacant);
  EXPECT_EQ(harness.State().SubprogramDepth, 1);
  EXPECT_EQ(harness.State().CallStack[1].CallType, kSubprogramCallType);
  EXPECT_EQ(harness.State().CallPendingDepth, 0);
  EXPECT_FALSE(harness.State().CallSpecialFlag);
  EXPECT_EQ(harness.State().ToolWord, ToolSelection{});  // the called program changes the tool

  // Inside O9000 the T word prepares the tool and opens no further call.
  harness.Block("T#149");  // inside O9000 the T word selects the tool
  EXPECT_EQ(harness.State().ToolWord.prepared, 5);
  EXPECT_EQ(harness.State().CallDepth(), 1);
  harness.Block("M99");
  EXPECT_EQ(harness.State().CallDepth(), 0);
  EXPECT_EQ(harness.State().CallPendingDepth, -1);
}

TEST(TCodeCall, SelectsTheToolWithoutTheOptionOrTheLibrary) {
  // The call needs both the T-code option and the loaded library; missing either, T5 only prepares
  // tool 5.
  for (const auto& [option, library] : {std::pair{false, true}, std::pair{true, false}}) {
    CallHarness harness;
    harness.runner.ops.Options().SetTCodeSub(option);
    harness.runner.fields.LibraryLoaded = library;
    EXPECT_FALSE(harness.Block("T5").call);
    EXPECT_EQ(harness.State().ToolWord.prepared, 5);
  }
}

TEST(TCodeCall, AtDepthNineIsTooDeep) {
  CallHarness harness;
  harness.runner.ops.Options().SetTCodeSub(true);
  // The library stays unloaded while building depth nine so only the M98 calls are made.
  harness.runner.fields.LibraryLoaded = false;
  for (int i = 0; i < 9; ++i) harness.Block("M98 P1000");
  harness.runner.fields.LibraryLoaded = true;
  // At depth nine the T-code call is refused with the subprogram nesting message and the depth
  // stays nine.
  const CallStep step = harness.Block("T5");
  EXPECT_TRUE(step.failed);
  EXPECT_EQ(harness.runner.Errors(), std::vector<MsgId>{MsgId::SubprogramNestingTooDeep});
  EXPECT_EQ(harness.State().CallDepth(), 9);
  EXPECT_EQ(harness.State().CallPendingDepth, -1);
}

}  // namespace
}  // namespace osmet::test
