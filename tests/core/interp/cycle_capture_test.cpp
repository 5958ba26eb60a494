/*
 * These tests check how a block read while a canned cycle is modal turns its words into cycle
 * parameters, stored by letter in CycleParams, with CycleParamVacant marking the unset ones. Each
 * case starts a fresh BlockRunner, which mills unless false is passed. It positions the tool,
 * selects a cycle, runs the block under test, and then reads the slots, flags and end position. O
 * holds the initial level, A the distance mode and L the repeat count. ModalChanged tells the run
 * loop to expand the cycle again, and while CycleRepeatRunning is set nothing is captured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "block_runner.h"
#include "interp/modal_record.h"

namespace osmet::test {
namespace {

// Positions pass through offsets and conversions in long double, so they are compared within this
// margin.
constexpr Real kTolerance = 1e-9L;

struct InitialLevelCase {
  bool milling;
  const char* start;
  const char* cycle;
  Real level;
};

TEST(CycleSelection, InitialLevelIsTheToolOnTheDepthAxis) {
  // The depth axis follows the plane. From X1 Y2 Z50, G17 takes Z (50), G18 takes Y (2) and G19
  // takes X (1). The lathe G77 from X50 Z2 takes 2, the Z value.
  const std::vector<InitialLevelCase> cases{
      {true, "G90G0X1.Y2.Z50.", "G81X10.", 50},
      {true, "G90G0X1.Y2.Z50.", "G18G81X10.", 2},
      {true, "G90G0X1.Y2.Z50.", "G19G81Y10.", 1},
      {false, "G0X50.Z2.", "G77X40.", 2},
  };
  for (const InitialLevelCase& c : cases) {
    BlockRunner runner(c.milling);
    runner.Run(c.start);
    runner.Run(c.cycle);
    EXPECT_FALSE(runner.state.CycleParamVacant[Letter('O')]) << c.cycle;
    EXPECT_NEAR(runner.state.CycleParams[Letter('O')], c.level, kTolerance) << c.cycle;
    // A later cycle block keeps the level where the cycle began.
    runner.state.CurPosMachine = {7, 7, 7};
    // The machine position is overwritten first, so an unchanged O shows that the level is not
    // read again.
    runner.Run("G82");
    EXPECT_NEAR(runner.state.CycleParams[Letter('O')], c.level, kTolerance) << c.cycle;
  }
}

struct DistanceCase {
  bool milling;
  const char* block;
  Real distance;
};

TEST(CycleSelection, DistanceModeIsTheCyclesOwn) {
  // G91 before or after G81 in the same block gives 91. With G91 and then G90, the last one wins.
  // The milling default is 90, and the lathe stores 0.
  const std::vector<DistanceCase> cases{
      {true, "G91G81", 91}, {true, "G81G91", 91}, {true, "G91G81G90", 90}, {true, "G81", 90}, {false, "G81", 0},
  };
  for (const DistanceCase& c : cases) {
    BlockRunner runner(c.milling);
    runner.Run(c.block);
    EXPECT_EQ(runner.state.ModalRecord[kCycleGroup], 81) << c.block;
    EXPECT_EQ(runner.state.CycleParams[Letter('A')], c.distance) << c.block;
  }
}

TEST(CycleSelection, ChangingTheCycleMarksItChanged) {
  BlockRunner runner;
  runner.Run("G81");
  EXPECT_TRUE(runner.state.Flags.ModalChanged);
  // The flag is cleared by hand, as the run loop does after each hole, so that only the next
  // block's effect is seen.
  runner.state.Flags.ModalChanged = false;
  runner.Run("G81");
  EXPECT_FALSE(runner.state.Flags.ModalChanged);
  runner.Run("G73");
  EXPECT_TRUE(runner.state.Flags.ModalChanged);
}

struct CaptureCase {
  const char* block;
  // The slot can differ from the word's letter: K is stored in L.
  char letter;  // the parameter written
  Real value;
  bool modalChanged;
  bool motion;
};

TEST(CycleCapture, WordsBecomeParameters) {
  // P1500 is stored as 1.5. K and L set only the count and leave ModalChanged alone. X and Y move
  // the tool without setting it, while F, Q, P, R and Z set it.
  const std::vector<CaptureCase> cases{
      {"F150.", 'F', 150, true, false}, {"Q2.", 'Q', 2, true, false},   {"P1500", 'P', 1.5L, true, false},
      {"K3", 'L', 3, false, false},     {"K3.", 'L', 3, false, false},  {"L4", 'L', 4, false, false},
      {"R2.", 'R', 2, true, false},     {"Z-5.", 'Z', -5, true, false}, {"X10.", 'X', 10, false, true},
      {"Y-3.", 'Y', -3, false, true},
  };
  for (const CaptureCase& c : cases) {
    BlockRunner runner;
    runner.Run("G90G0X0Y0Z50.");
    runner.Run("G81");
    runner.state.Flags.ModalChanged = false;
    const std::size_t letter = static_cast<std::size_t>(c.letter - 'A');
    EXPECT_EQ(runner.Run(c.block), c.motion) << c.block;
    EXPECT_FALSE(runner.state.CycleParamVacant[letter]) << c.block;
    EXPECT_NEAR(runner.state.CycleParams[letter], c.value, kTolerance) << c.block;
    EXPECT_EQ(runner.state.Flags.ModalChanged, c.modalChanged) << c.block;
    EXPECT_TRUE(runner.Errors().empty()) << c.block;
  }
}

TEST(CycleCapture, RAndDepthWordsAreNotedForTheIncrementalConversion) {
  BlockRunner runner;
  runner.Run("G81");
  runner.Run("R2.");
  EXPECT_TRUE(runner.fields.CycleRGiven);
  EXPECT_FALSE(runner.fields.CycleDepthGiven);
  runner.Run("Z-5.");
  EXPECT_TRUE(runner.fields.CycleDepthGiven);
}

// Work offset 1 on axis 0 is 100, so under G54 X10. lands at machine X 110. Z stays 50 because
// Z-5. is the depth, and R2. does not move the tool either.
TEST(CycleCapture, PositioningWordsStillMoveTheTool) {
  BlockRunner runner;
  runner.store.SetWorkOffsetValue(1, 0, 100);
  runner.Run("G54G90G0X0Y0Z50.");
  EXPECT_TRUE(runner.Run("G81X10.Y20.Z-5.R2."));
  EXPECT_NEAR(runner.state.EndPosMachine.x, 110, kTolerance);
  EXPECT_NEAR(runner.state.EndPosMachine.y, 20, kTolerance);
  EXPECT_NEAR(runner.state.EndPosMachine.z, 50, kTolerance);  // the depth word does not move
}

struct CountCase {
  const char* block;
  Real count;
  bool vacant;
};

// The vacant flag of the count tells the next block whether K or L gave it.
TEST(CycleCapture, PositioningWordsMakeOneHoleUnlessACountIsGiven) {
  // Order matters: K3 then X10. leaves the count vacant, but X10. then K3 does not. F and Q leave
  // a count of 0, which means no hole.
  const std::vector<CountCase> cases{
      {"X10.", 1, true},   {"R2.", 1, false}, {"Z-5.", 1, false}, {"X10.K3", 3, false},
      {"K3X10.", 3, true}, {"F200", 0, true}, {"Q1.", 0, true},
  };
  for (const CountCase& c : cases) {
    BlockRunner runner;
    runner.Run("G81");
    runner.Run(c.block);
    EXPECT_NEAR(runner.state.CycleParams[Letter('L')], c.count, kTolerance) << c.block;
    EXPECT_EQ(runner.state.CycleParamVacant[Letter('L')], c.vacant) << c.block;
  }
}

// The subprogram call's P and L are left to the call and not taken as cycle parameters.
TEST(CycleCapture, CallBlockKeepsItsPAndL) {
  BlockRunner runner;
  runner.Run("G81");
  runner.Run("M98P1234L2");
  EXPECT_TRUE(runner.state.CycleParamVacant[Letter('P')]);
  EXPECT_TRUE(runner.state.CycleParamVacant[Letter('L')]);
}

struct DisplayCase {
  bool stpKotei;
  std::vector<std::string> words;
};

TEST(CycleCapture, DisplayedOnceOrHiddenWithStraightPathCycles) {
  // With the option off, every word of the block is displayed once and in order. With it on, only
  // the positioning words remain.
  for (const DisplayCase& c : {DisplayCase{false, {"G81", "X10.", "Y10.", "Z-5.", "R2.", "F100.", "P1500"}},
                               DisplayCase{true, {"X10.", "Y10."}}}) {
    BlockRunner runner;
    runner.ops.Options().SetStpKotei(c.stpKotei);
    runner.Run("G81X10.Y10.Z-5.R2.F100.P1500");
    EXPECT_EQ(runner.fields.DisplayWords, c.words) << c.stpKotei;
  }
}

TEST(CycleCapture, NothingIsCapturedWhileTheListRuns) {
  BlockRunner runner;
  runner.Run("G81");
  // This is set by hand, as CycleRunner does while the list runs. G1 then moves the tool but
  // leaves the cycle group at 81, and its Z and F are not captured.
  runner.state.Flags.CycleRepeatRunning = true;
  EXPECT_TRUE(runner.Run("G1Z-5.F100."));
  EXPECT_EQ(runner.state.ModalRecord[kCycleGroup], 81);  // G1 in the list keeps the cycle
  EXPECT_TRUE(runner.state.CycleParamVacant[Letter('Z')]);
  EXPECT_TRUE(runner.state.CycleParamVacant[Letter('F')]);
}

TEST(CycleCapture, MillingUVWFollowTheOrdinaryRules) {
  BlockRunner runner;
  runner.Run("G81");
  // On a milling machine U is not a cycle parameter, so it stays in WordTable only.
  runner.Run("U5.");
  EXPECT_TRUE(runner.state.CycleParamVacant[Letter('U')]);
  EXPECT_NEAR(runner.state.WordTable[Letter('U')], 5, kTolerance);
}

struct LatheCaptureCase {
  const char* block;
  char letter;
  Real value;
  bool depthGiven;
  bool countVacant;
  bool motion;
  bool modalChanged;
};

TEST(CycleCapture, LatheAmountsAndDepths) {
  // After G77 from X50 Z2, every case leaves the count at 1. W and Z mark the depth as given and
  // make the count non-vacant, while U and V leave it vacant. None of U, V, W or Z moves the tool,
  // but each sets ModalChanged. X40. moves X to 40 without setting ModalChanged. Z stays 2 even
  // for Z-20.
  const std::vector<LatheCaptureCase> cases{
      {"U-10.", 'U', -10, false, true, false, true}, {"V2.", 'V', 2, false, true, false, true},
      {"W-22.", 'W', -22, true, false, false, true}, {"Z-20.", 'Z', -20, true, false, false, true},
      {"X40.", 'X', 40, false, true, true, false},
  };
  for (const LatheCaptureCase& c : cases) {
    BlockRunner runner(false);
    runner.Run("G0X50.Z2.");
    runner.Run("G77");
    runner.state.Flags.ModalChanged = false;
    const std::size_t letter = static_cast<std::size_t>(c.letter - 'A');
    EXPECT_EQ(runner.Run(c.block), c.motion) << c.block;
    EXPECT_NEAR(runner.state.CycleParams[letter], c.value, kTolerance) << c.block;
    EXPECT_EQ(runner.fields.CycleDepthGiven, c.depthGiven) << c.block;
    EXPECT_NEAR(runner.state.CycleParams[Letter('L')], 1, kTolerance) << c.block;
    EXPECT_EQ(runner.state.CycleParamVacant[Letter('L')], c.countVacant) << c.block;
    EXPECT_EQ(runner.state.Flags.ModalChanged, c.modalChanged) << c.block;
    EXPECT_NEAR(runner.state.EndPosMachine.x, c.motion ? 40 : 50, kTolerance) << c.block;
    EXPECT_NEAR(runner.state.EndPosMachine.z, 2, kTolerance) << c.block;
  }
}

}  // namespace
}  // namespace osmet::test
