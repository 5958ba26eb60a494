/*
 * Tests how canned cycles expand into plain blocks. This covers milling drill cycles (G73, G81,
 * G83), lathe cycles (G77 to G79), and the repeat block that moves to the next hole. CycleRunner
 * runs blocks and records each expanded list (list is the latest, lists all of them), the holes
 * drilled and the repeat blocks. Some tests call ExpandCycle or CycleRepeatBlock directly on a
 * MachineState. Cycle values live in CycleParams and CycleParamVacant, indexed by Letter, and
 * carry over between blocks, so later blocks reuse them. Every list ends with an empty string, and
 * milling lists put "(DRAW-OFFSET)" right before the return move.
 */
#include "interp/canned_cycle.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "cycle_runner.h"
#include "interp/modal_record.h"

namespace osmet::test {
namespace {

using Blocks = std::vector<std::string>;

// Coordinates are long double, so the comparisons use a tight absolute tolerance.
constexpr Real kTolerance = 1e-9L;

void ExpectPoint(const Vec3& point, Real x, Real y, Real z) {
  EXPECT_NEAR(point.x, x, kTolerance);
  EXPECT_NEAR(point.y, y, kTolerance);
  EXPECT_NEAR(point.z, z, kTolerance);
}

// Collects each hole's X in drilling order so whole patterns can be compared at once.
std::vector<Real> HoleXs(const CycleRunner& runner) {
  std::vector<Real> xs;
  for (const Vec3& hole : runner.holes) xs.push_back(hole.x);
  return xs;
}

struct ReturnLevelCase {
  const char* returnCode;
  const char* returnBlock;
  Real finalZ;
};

// From Z50., G98 returns to the initial level 50 and G99 to the R level 2. The list rapids to R,
// feeds to the depth, writes the marker, returns, then ends. The hole is recorded at the bottom
// (10, 10, -5).
TEST(CannedCycleMilling, DrillListReturnsToTheInitialOrTheRLevel) {
  for (const ReturnLevelCase& c : {ReturnLevelCase{"G98", "G0Z50.", 50}, ReturnLevelCase{"G99", "G0Z2.", 2}}) {
    CycleRunner runner;
    runner.Run("G90G0X0Y0Z50.");
    ASSERT_TRUE(runner.Run(std::string(c.returnCode) + "G81X10.Y10.Z-5.R2.F100."));
    EXPECT_EQ(runner.list, (Blocks{"G0G90Z2.", "G1Z-5.F100.", "(DRAW-OFFSET)", c.returnBlock, ""})) << c.returnCode;
    ASSERT_EQ(runner.holes.size(), 1u);
    ExpectPoint(runner.holes[0], 10, 10, -5);
    EXPECT_NEAR(runner.blocks.state.EndPosMachine.z, c.finalZ, kTolerance) << c.returnCode;
    EXPECT_FALSE(runner.blocks.state.Flags.CycleRepeatRunning);
  }
}

// g73Retract feeds the G73RTR option and g83Clearance feeds G83RTR.
struct PeckCase {
  const char* block;
  Real g73Retract;
  Real g83Clearance;
  Blocks expected;
};

TEST(CannedCycleMilling, PeckCyclesFeedInStepsOfQ) {
  // Worked G83 case with R2., Q2. and clearance 1: feeds reach 0, -2, -4, then -5. After each feed
  // the tool rapids up to R, then back down to the last depth plus the clearance (Z1., Z-1.,
  // Z-3.). G73 instead backs off only by its retract: after Z0 it goes to Z0.5, and after Z-2 to
  // Z-1.5. The first feed goes from R2. down by Q, to Z0.
  const std::vector<PeckCase> cases{
      {"G83X0Y0Q2.R2.Z-5.F100.",
       0.5L,
       1.0L,
       {"G0G90Z2.", "G1Z0.F100.", "G0Z2.", "Z1.", "G1Z-2.F100.", "G0Z2.", "Z-1.", "G1Z-4.F100.", "G0Z2.", "Z-3.",
        "G1Z-5.F100.", "(DRAW-OFFSET)", "G0Z50.", ""}},
      {"G83X0Y0Q2.R2.Z-5.F100.",
       0.5L,
       0.25L,
       {"G0G90Z2.", "G1Z0.F100.", "G0Z2.", "Z0.25", "G1Z-2.F100.", "G0Z2.", "Z-1.75", "G1Z-4.F100.", "G0Z2.", "Z-3.75",
        "G1Z-5.F100.", "(DRAW-OFFSET)", "G0Z50.", ""}},
      {"G73X0Y0Q2.R2.Z-5.F100.",
       0.5L,
       1.0L,
       {"G0G90Z2.", "G1Z0.F100.", "G0Z0.5", "G1Z-2.F100.", "G0Z-1.5", "G1Z-4.F100.", "G0Z-3.5", "G1Z-5.F100.",
        "(DRAW-OFFSET)", "G0Z50.", ""}},
      // A negative Q pecks by its size.
      {"G73X0Y0Q-2.R2.Z-5.F100.",
       1.0L,
       1.0L,
       {"G0G90Z2.", "G1Z0.F100.", "G0Z1.", "G1Z-2.F100.", "G0Z-1.", "G1Z-4.F100.", "G0Z-3.", "G1Z-5.F100.",
        "(DRAW-OFFSET)", "G0Z50.", ""}},
      // No peck depth: one feed to the bottom.
      {"G83X0Y0Q0R2.Z-5.F100.", 0.5L, 1.0L, {"G0G90Z2.", "G1Z-5.F100.", "(DRAW-OFFSET)", "G0Z50.", ""}},
      {"G73X0Y0R2.Z-5.F100.", 0.5L, 1.0L, {"G0G90Z2.", "G1Z-5.F100.", "(DRAW-OFFSET)", "G0Z50.", ""}},
      // A peck that reaches the bottom exactly is the final feed.
      {"G73X0Y0Q7.R2.Z-5.", 0.5L, 1.0L, {"G0G90Z2.", "G1Z-5.", "(DRAW-OFFSET)", "G0Z50.", ""}},
  };
  for (const PeckCase& c : cases) {
    CycleRunner runner;
    // The retract and clearance options must be set before the cycle block expands.
    runner.blocks.ops.Options().SetG73RTR(c.g73Retract);
    runner.blocks.ops.Options().SetG83RTR(c.g83Clearance);
    runner.Run("G90G0X0Y0Z50.");
    ASSERT_TRUE(runner.Run(c.block));
    EXPECT_EQ(runner.list, c.expected) << c.block << " G83RTR " << static_cast<double>(c.g83Clearance);
    EXPECT_EQ(runner.holes.size(), 1u) << c.block;
  }
}

// A Q of 1e-12 over a 7 mm depth would mean trillions of pecks. The test asks only that the list
// stays bounded and still ends with the feed to the bottom, followed by the marker, the return and
// the empty end.
TEST(CannedCycleMilling, TinyPeckStillEndsTheList) {
  CycleRunner runner;
  MachineState& state = runner.blocks.state;
  // The cycle and its R, Z and Q are put straight into the state, marked as given, instead of
  // coming from a block.
  state.ModalRecord[kCycleGroup] = 83;
  for (const auto& [letter, value] : {std::pair{Letter('R'), 2.0L}, {Letter('Z'), -5.0L}, {Letter('Q'), 1e-12L}}) {
    state.CycleParams[letter] = value;
    state.CycleParamVacant[letter] = false;
  }
  const std::optional<Blocks> blocks =
      ExpandCycle(state, runner.blocks.fields, runner.blocks.ops.Options(), runner.blocks.host);
  ASSERT_TRUE(blocks);
  EXPECT_LT(blocks->size(), 1000000u);
  ASSERT_GE(blocks->size(), 4u);
  EXPECT_EQ((*blocks)[blocks->size() - 4], "G1Z-5.");
}

// Under G91 from Z50., R-48. gives absolute R 2 and Z-7. counts from R, giving -5. The stored
// parameters keep these absolute values, and the list is written in G90.
TEST(CannedCycleMilling, IncrementalRAndDepthConvertOnce) {
  CycleRunner runner;
  runner.Run("G90G0X0Y0Z50.");
  ASSERT_TRUE(runner.Run("G91G99G81R-48.Z-7.F100."));
  EXPECT_EQ(runner.list, (Blocks{"G0G90Z2.", "G1Z-5.F100.", "(DRAW-OFFSET)", "G0Z2.", ""}));
  const MachineState& state = runner.blocks.state;
  EXPECT_NEAR(state.CycleParams[Letter('R')], 2, kTolerance);
  EXPECT_NEAR(state.CycleParams[Letter('Z')], -5, kTolerance);
  EXPECT_EQ(state.ModalRecord[kDistanceGroup], 91);  // restored by the repeat block

  // The next hole reuses the converted list; a new feed expands it again
  // without converting R and the depth a second time.
  ASSERT_TRUE(runner.Run("X10."));
  // A move with no new cycle values reuses the stored list, so the count stays 1. A new F forces a
  // fresh expansion, which still uses the already converted R and depth. X moves by 10 each time
  // under G91.
  EXPECT_EQ(runner.lists.size(), 1u);
  ASSERT_TRUE(runner.Run("X10.F200."));
  ASSERT_EQ(runner.lists.size(), 2u);
  EXPECT_EQ(runner.list, (Blocks{"G0G90Z2.", "G1Z-5.F200.", "(DRAW-OFFSET)", "G0Z2.", ""}));
  EXPECT_EQ(HoleXs(runner), (std::vector<Real>{0, 10, 20}));
  for (const Vec3& hole : runner.holes) EXPECT_NEAR(hole.z, -5, kTolerance);
}

// A later incremental Z alone is taken from R: 2 - 10 = -8.
TEST(CannedCycleMilling, IncrementalDepthAloneCountsFromTheRLevel) {
  CycleRunner runner;
  runner.Run("G90G0X0Y0Z50.");
  runner.Run("G91G99G81R-48.Z-7.F100.");
  ASSERT_TRUE(runner.Run("Z-10."));
  EXPECT_EQ(runner.list, (Blocks{"G0G90Z2.", "G1Z-8.F100.", "(DRAW-OFFSET)", "G0Z2.", ""}));
}

struct RepeatCase {
  const char* distance;
  std::vector<Real> holeXs;
  std::vector<std::string> repeatBlocks;
};

TEST(CannedCycleMilling, RepeatCountDrillsAlongTheIncrement) {
  // Under G91, X10. with L3 steps 10, 20, 30, while under G90 it drills at 10 three times. Each
  // repeat block moves to the next hole, and the last is the bare distance code that ends the
  // pattern.
  const std::vector<RepeatCase> cases{
      {"G91G99G81X10.R-48.Z-7.L3F100.", {10, 20, 30}, {"G91X10.", "G91X10.", "G91"}},
      {"G90G99G81X10.R2.Z-5.L3F100.", {10, 10, 10}, {"G90X10.", "G90X10.", "G90"}},
  };
  for (const RepeatCase& c : cases) {
    CycleRunner runner;
    runner.Run("G90G0X0Y0Z50.");
    ASSERT_TRUE(runner.Run(c.distance));
    EXPECT_EQ(HoleXs(runner), c.holeXs) << c.distance;
    EXPECT_EQ(runner.repeatBlocks, c.repeatBlocks) << c.distance;
    // The pattern is finished: the positions are forgotten, the count is 0.
    const MachineState& state = runner.blocks.state;
    // X and L are vacant and L is zero.
    EXPECT_TRUE(state.CycleParamVacant[Letter('X')]);
    EXPECT_TRUE(state.CycleParamVacant[Letter('L')]);
    EXPECT_EQ(state.CycleParams[Letter('L')], 0);
  }
}

TEST(CannedCycleMilling, KWithOrWithoutPointAndLCountRepetitions) {
  // K4, K4. and L4 each give four holes 10 apart.
  for (const char* count : {"K4", "K4.", "L4"}) {
    CycleRunner runner;
    runner.Run("G90G0X0Y0Z50.");
    ASSERT_TRUE(runner.Run(std::string("G91G81X10.R-48.Z-7.F100.") + count));
    EXPECT_EQ(HoleXs(runner), (std::vector<Real>{10, 20, 30, 40})) << count;
  }
}

// A block with only F drills nothing, but the next X block drills with the new feed.
TEST(CannedCycleMilling, FeedAloneMakesNoHoleButReachesTheNextOne) {
  CycleRunner runner;
  runner.Run("G90G0X0Y0Z50.");
  runner.Run("G81X10.Z-5.R2.F100.");
  ASSERT_EQ(runner.holes.size(), 1u);
  ASSERT_TRUE(runner.Run("F200"));
  EXPECT_EQ(runner.holes.size(), 1u);
  ASSERT_TRUE(runner.Run("X20."));
  EXPECT_EQ(HoleXs(runner), (std::vector<Real>{10, 20}));
  EXPECT_EQ(runner.list[1], "G1Z-5.F200.");
}

struct PlaneCase {
  const char* start;
  const char* block;
  Blocks expected;
  Vec3 hole;
};

TEST(CannedCycleMilling, DepthLetterFollowsThePlane) {
  // Under G18 the depth axis is Y, with X and Z positioning. Under G19 it is X. In the G19 case,
  // G98 returns to the initial X50.
  const std::vector<PlaneCase> cases{
      {"G90G0X0Y50.Z0",
       "G18G99G81X10.Z10.Y-5.R2.F100.",
       {"G0G90Y2.", "G1Y-5.F100.", "(DRAW-OFFSET)", "G0Y2.", ""},
       {10, -5, 10}},
      {"G90G0X50.Y0Z0",
       "G19G98G81Y10.Z10.X-5.R2.F100.",
       {"G0G90X2.", "G1X-5.F100.", "(DRAW-OFFSET)", "G0X50.", ""},
       {-5, 10, 10}},
  };
  for (const PlaneCase& c : cases) {
    CycleRunner runner;
    runner.Run(c.start);
    ASSERT_TRUE(runner.Run(c.block));
    EXPECT_EQ(runner.list, c.expected) << c.block;
    ASSERT_EQ(runner.holes.size(), 1u);
    ExpectPoint(runner.holes[0], c.hole.x, c.hole.y, c.hole.z);
  }
}

// G52 Z10. shifts program Z by 10. The bottom Z-5. is 5 in machine Z, and the initial level 50 is
// written as program Z40.
TEST(CannedCycleMilling, InitialLevelCountsTheLocalOffset) {
  CycleRunner runner;
  runner.Run("G90G0X0Y0Z50.");
  runner.Run("G52Z10.");
  ASSERT_TRUE(runner.Run("G98G81X10.Z-5.R2.F100."));
  EXPECT_EQ(runner.list.at(3), "G0Z40.");
  ASSERT_EQ(runner.holes.size(), 1u);
  EXPECT_NEAR(runner.holes[0].z, 5, kTolerance);
  EXPECT_NEAR(runner.blocks.state.EndPosMachine.z, 50, kTolerance);  // back where the cycle began
}

// Changing G81 to G83 expands a new list. The Q2. kept from the earlier block makes the first peck
// stop at Z0.
TEST(CannedCycleMilling, AnotherCycleIsExpandedAfresh) {
  CycleRunner runner;
  runner.Run("G90G0X0Y0Z50.");
  runner.Run("G81X10.Z-5.R2.Q2.F100.");
  ASSERT_TRUE(runner.Run("G83X20."));
  ASSERT_EQ(runner.lists.size(), 2u);
  EXPECT_EQ(runner.list.at(1), "G1Z0.F100.");  // the first peck
}

// After G80, G81 X20. alone fails for lack of R and drills nothing more.
TEST(CannedCycleMilling, CycleSelectedAfterCancelNeedsItsParametersAgain) {
  CycleRunner runner;
  runner.Run("G90G0X0Y0Z50.");
  runner.Run("G81X10.Z-5.R2.F100.");
  runner.Run("G80");
  EXPECT_FALSE(runner.Run("G81X20."));
  EXPECT_EQ(runner.blocks.Errors(), (std::vector<MsgId>{MsgId::CycleRNotSpecified}));
  EXPECT_EQ(runner.holes.size(), 1u);
}

// On a milling runner, G77 gives an empty list, no repeat and no repeat blocks.
TEST(CannedCycleMilling, G77ToG79WriteNoMoves) {
  CycleRunner runner;
  runner.Run("G90G0X0Y0Z50.");
  ASSERT_TRUE(runner.Run("G77X10.Z-5.R2.F100."));
  ASSERT_EQ(runner.lists.size(), 1u);
  EXPECT_TRUE(runner.lists[0].empty());
  EXPECT_FALSE(runner.blocks.state.Flags.CycleRepeatRunning);
  EXPECT_TRUE(runner.repeatBlocks.empty());
}

struct RefusalCase {
  const char* block;
  MsgId message;
};

TEST(CannedCycleMilling, MissingROrDepthStopsWithParametersUnchanged) {
  // The third case fails because under G18 the depth letter is Y, not Z.
  for (const RefusalCase& c : {RefusalCase{"G81X10.Z-5.F100.", MsgId::CycleRNotSpecified},
                               RefusalCase{"G91G81X10.R-48.F100.", MsgId::CycleDepthNotSpecified},
                               RefusalCase{"G18G81X10.Z-5.R2.F100.", MsgId::CycleDepthNotSpecified}}) {
    BlockRunner runner;
    runner.Run("G90G0X0Y0Z50.");
    runner.Run(c.block);
    // The block runs first, and then ExpandCycle is called again on the resulting state. On
    // failure it returns nothing, reports exactly one message and sets the error control code. It
    // leaves the parameters and the R flag as they were.
    const MachineState before = runner.state;
    const bool rGiven = runner.fields.CycleRGiven;
    const Blocks kept{"kept"};
    Blocks list = kept;
    if (const std::optional<Blocks> blocks =
            ExpandCycle(runner.state, runner.fields, runner.ops.Options(), runner.host)) {
      list = *blocks;
    }
    EXPECT_EQ(list, kept) << c.block;
    EXPECT_EQ(runner.Errors(), (std::vector<MsgId>{c.message})) << c.block;
    EXPECT_TRUE(runner.state.ProgramControlIs(kControlError)) << c.block;
    EXPECT_EQ(runner.state.CycleParams, before.CycleParams) << c.block;
    EXPECT_EQ(runner.state.CycleParamVacant, before.CycleParamVacant) << c.block;
    EXPECT_EQ(runner.fields.CycleRGiven, rGiven) << c.block;
    // The depth-given flag must be set, except in the case that expects the depth message.
    EXPECT_TRUE(runner.fields.CycleDepthGiven || c.message == MsgId::CycleDepthNotSpecified) << c.block;
  }
  // Messages are stored in code page 932, so they are compared with the UTF-8 text after
  // conversion.
  EXPECT_EQ(MessageText(MsgId::CycleRNotSpecified), cp932::FromUtf8("Ｒが未指定です！"));
  EXPECT_EQ(MessageText(MsgId::CycleDepthNotSpecified), cp932::FromUtf8("加工深さが未指定です！"));
}

struct LatheCase {
  const char* block;
  Blocks expected;
  Vec3 end;  // where the tool stands after the cycle
};

TEST(CannedCycleLathe, CyclesWriteTheirRectangle) {
  // From X50. Z2., G77 and G78 write a rapid on U, a feed on W, a feed back on U and a rapid back
  // on W. G79 swaps the order of U and W. The end point is where the tool stands afterwards. G81
  // on the lathe runner writes only the empty end.
  const std::vector<LatheCase> cases{
      {"G77U-10.W-22.F0.2", {"G0U-10.", "G1U0.W-22.F0.2", "G1U10.", "G0W22.", ""}, {50, 0, 2}},
      {"G77X40.Z-20.F0.2", {"G0U0.", "G1U0.W-22.F0.2", "G1U0.", "G0W22.", ""}, {40, 0, 2}},
      {"G78U-2.W-30.F1.5", {"G0U-2.", "G1U0.W-30.F1.5", "G1U2.", "G0W30.", ""}, {50, 0, 2}},
      {"G79U-10.W-2.F0.2", {"G0W-2.", "G1U-10.W0.F0.2", "G1W2.", "G0U10.", ""}, {50, 0, 2}},
      {"G81X40.Z-20.F0.2", {""}, {40, 0, 2}},
  };
  for (const LatheCase& c : cases) {
    // false selects the lathe runner.
    CycleRunner runner(false);
    runner.Run("G0X50.Z2.");
    ASSERT_TRUE(runner.Run(c.block)) << c.block;
    EXPECT_EQ(runner.list, c.expected) << c.block;
    ExpectPoint(runner.blocks.state.EndPosMachine, c.end.x, c.end.y, c.end.z);
    EXPECT_FALSE(runner.blocks.state.Flags.CycleRepeatRunning) << c.block;
  }
}

TEST(CannedCycleLathe, NewDepthIsUsedForTheNextPass) {
  CycleRunner runner(false);
  runner.Run("G0X50.Z2.");
  runner.Run("G77X40.Z-20.F0.2");
  // A new U alone expands the cycle again, starting the list with the new depth.
  ASSERT_TRUE(runner.Run("U-14."));
  ASSERT_EQ(runner.lists.size(), 2u);
  EXPECT_EQ(runner.list.front(), "G0U-14.");
}

// plane and distance are G codes (17/18/19 and 90/91), and the distance code goes into parameter
// A. count is L. Each axis is set only if given. cleared says whether the pattern should end.
struct RepeatBlockCase {
  bool milling;
  Real plane;
  Real distance;
  Real count;
  std::optional<Real> x, y, z;
  const char* expected;
  bool cleared;
};

TEST(CannedCycleRepeatBlock, PositionsTheNextHoleOrEndsThePattern) {
  // With a count of at least 1, the block is the distance code plus the plane's positioning axes;
  // Z is left out under G17 because it is the depth. A count of 0.4 or 0 gives the bare code and
  // clears the positioning axes and L, but keeps the depth. The lathe cases write G0 because A
  // holds 0.
  const std::vector<RepeatBlockCase> cases{
      {true, 17, 91, 2, 10, 5, -5, "G91X10.Y5.", false},
      {true, 17, 91, 1, 10, std::nullopt, -5, "G91X10.", false},
      {true, 17, 90, 0.4L, 10, 5, -5, "G90", true},
      {true, 18, 90, 1, 1, -5, 2, "G90X1.Z2.", false},
      {true, 19, 90, 1, -5, 3.25L, 4, "G90Y3.25Z4.", false},
      {false, 18, 0, 1, 40, std::nullopt, -20, "G0X40.Z-20.", false},
      {false, 18, 0, 0, 40, std::nullopt, -20, "G0", true},
  };
  for (const RepeatBlockCase& c : cases) {
    BlockRunner runner(c.milling);
    MachineState& state = runner.state;
    state.ModalRecord[kPlaneGroup] = c.plane;
    state.CycleParams[Letter('A')] = c.distance;
    state.CycleParams[Letter('L')] = c.count;
    state.CycleParamVacant[Letter('L')] = false;
    const std::array<std::optional<Real>, 3> axes{c.x, c.y, c.z};
    // X, Y and Z are consecutive letters, so Letter('X') + axis indexes each axis.
    for (std::size_t axis = 0; axis < 3; ++axis) {
      if (!axes[axis]) continue;
      state.CycleParams[Letter('X') + axis] = *axes[axis];
      state.CycleParamVacant[Letter('X') + axis] = false;
    }
    const MachineState before = state;
    EXPECT_EQ(CycleRepeatBlock(state, runner.fields), c.expected);
    if (!c.cleared) {
      EXPECT_EQ(state.CycleParams, before.CycleParams) << c.expected;
      EXPECT_EQ(state.CycleParamVacant, before.CycleParamVacant) << c.expected;
      continue;
    }
    const std::optional<CyclePlaneAxes> plane = CyclePlane(state);
    ASSERT_TRUE(plane);
    for (const std::size_t axis : plane->positioning) {
      EXPECT_EQ(state.CycleParams[Letter('X') + axis], 0) << c.expected;
      EXPECT_TRUE(state.CycleParamVacant[Letter('X') + axis]) << c.expected;
    }
    const std::size_t depth = Letter('X') + plane->depth;  // the depth stays
    EXPECT_EQ(state.CycleParamVacant[depth], before.CycleParamVacant[depth]) << c.expected;
    EXPECT_EQ(state.CycleParams[depth], before.CycleParams[depth]) << c.expected;
    EXPECT_EQ(state.CycleParams[Letter('L')], 0);
    EXPECT_TRUE(state.CycleParamVacant[Letter('L')]);
  }
}

}  // namespace
}  // namespace osmet::test
