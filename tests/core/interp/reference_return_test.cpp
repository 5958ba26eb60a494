/*
 * Checks the blocks produced for G28, G29 and G30 reference returns. The first is a rapid to the
 * intermediate point in program coordinates. The second is a G53 move in machine coordinates to
 * the reference point, or for G29 to the target. ReturnRunner gives each axis and each G30 point a
 * different reference, so every expected block shows which point was chosen. Its Return collects
 * the blocks between executing a block and FinishBlock.
 */
#include "interp/reference_return.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "block_runner.h"
#include "interp/modal_record.h"

namespace osmet::test {
namespace {

using Blocks = std::vector<std::string>;

// Tolerance for machine positions reached by running the produced blocks through real arithmetic.
constexpr Real kTolerance = 1e-9L;

// A runner whose reference points are distinct on every axis.
class ReturnRunner : public BlockRunner {
 public:
  // G28 reference X1 Y2 Z-10 and G30 Z points -20, -30 and -40 for P2..P4; since all differ, each
  // case's Z shows which one was used.
  explicit ReturnRunner(bool milling = true) : BlockRunner(milling) {
    OptionsBlock& options = ops.Options();
    options.SetG28_X(1);
    options.SetG28_Y(2);
    options.SetG28_Z(-10);
    options.SetG30_P2_Z(-20);
    options.SetG30_P3_Z(-30);
    options.SetG30_P4_Z(-40);
  }

  // Executes a block and takes its return blocks as the run loop does:
  // after the block, before the block's end clears the one-shot G code.
  Blocks Return(std::string_view block) {
    executor.ExecuteBlock(cp932::FromUtf8(block), kExecutingPass);
    Blocks blocks = ReferenceReturnBlocks(state, fields);
    FinishBlock(state);
    return blocks;
  }
};

struct ReturnCase {
  bool milling;
  const char* start;
  const char* block;
  Blocks expected;
};

TEST(ReferenceReturn, IntermediatePointThenTheReferencePoint) {
  // G30 without P acts as P2. P1, P5, G28 without axis words and a block that is not a return give
  // no blocks. The final block carries the motion and distance codes in force before the return,
  // e.g. G1 and G91. Lathe blocks carry no G90, and U0W0 makes the current X50 Z2 the intermediate
  // point.
  const std::vector<ReturnCase> cases{
      {true, "G90G1X5.Y5.Z100.F100.", "G91G28Z0.", {"G0G90Z100.", "G53G1G91Z-10."}},
      {true, "G90G0X5.Y5.Z100.", "G28X10.Y20.", {"G0G90X10.Y20.", "G53G0G90X1.Y2."}},
      {true, "G90G0X5.Y5.Z100.", "G30Z50.", {"G0G90Z50.", "G53G0G90Z-20."}},
      {true, "G90G0X5.Y5.Z100.", "G30P2Z50.", {"G0G90Z50.", "G53G0G90Z-20."}},
      {true, "G90G0X5.Y5.Z100.", "G30P3Z50.", {"G0G90Z50.", "G53G0G90Z-30."}},
      {true, "G90G0X5.Y5.Z100.", "G30P4Z50.", {"G0G90Z50.", "G53G0G90Z-40."}},
      {true, "G90G0X5.Y5.Z100.", "G30P5Z50.", {}},
      {true, "G90G0X5.Y5.Z100.", "G30P1Z50.", {}},
      {true, "G90G0X5.Y5.Z100.", "G28", {}},
      {true, "G90G0X5.Y5.Z100.", "G0X10.", {}},
      {false, "G0X50.Z2.", "G28U0W0", {"G0X50.Z2.", "G53G0X1.Z-10."}},
      {false, "G1X50.Z2.F0.2", "G28X30.", {"G0X30.", "G53G1X1."}},
  };
  for (const ReturnCase& c : cases) {
    ReturnRunner runner(c.milling);
    runner.Run(c.start);
    EXPECT_EQ(runner.Return(c.block), c.expected) << c.block;
  }
}

TEST(ReferenceReturn, G29EndsOnItsTargetInMachineCoordinates) {
  ReturnRunner runner;
  // Work system 1 has X offset 100, so work X30 ends at machine 130 = 30 + 100, after first
  // revisiting the intermediate point X15 stored by G28.
  runner.store.SetWorkOffsetValue(1, 0, 100);
  runner.Run("G54G90G0X10.");
  runner.Return("G28X15.");
  const Blocks blocks = runner.Return("G29X30.");
  ASSERT_EQ(blocks, (Blocks{"G0G90X15.", "G53G0G90X130."}));
  for (const std::string& block : blocks) runner.Run(block);
  EXPECT_NEAR(runner.state.EndPosMachine.x, 130, kTolerance);  // work X30
}

TEST(ReferenceReturn, LatheThreadCycleModeKeepsTheFinalMove) {
  ReturnRunner runner(false);
  runner.Run("G0X50.Z2.");
  runner.Run("G92X20.Z-10.F1.5");
  // Motion group 92 must survive the return: the final block carries G92 after its axis words and
  // leaves 92 in the group once run.
  ASSERT_EQ(runner.state.ModalRecord[kMotionGroup], 92);
  const Blocks blocks = runner.Return("G28U0.W0.");
  ASSERT_EQ(blocks, (Blocks{"G0X50.Z2.", "G53X1.Z-10.G92"}));
  for (const std::string& block : blocks) EXPECT_TRUE(runner.Run(block)) << block;
  EXPECT_NEAR(runner.state.EndPosMachine.x, 1, kTolerance);
  EXPECT_NEAR(runner.state.EndPosMachine.z, -10, kTolerance);
  EXPECT_EQ(runner.state.ModalRecord[kMotionGroup], 92);
}

TEST(ReferenceReturn, FinalMoveRestoresTheModalValues) {
  ReturnRunner runner;
  // G1 and G91 are active before G28, so running the final block leaves the motion group at 1 and
  // the distance group at 91.
  runner.Run("G91G1X5.F100.");
  const Blocks blocks = runner.Return("G28Z0.");
  for (const std::string& block : blocks) runner.Run(block);
  EXPECT_EQ(runner.state.ModalRecord[kMotionGroup], 1);
  EXPECT_EQ(runner.state.ModalRecord[kDistanceGroup], 91);
  EXPECT_NEAR(runner.state.EndPosMachine.z, -10, kTolerance);
}

TEST(ReferenceReturn, ValuesCarryTheDisplayDecimals) {
  ReturnRunner runner;
  // With two display decimals X1.239 is written as 1.24, while the reference X1 is written as X1.
  // without trailing zeros.
  runner.fields.Decimals = 2;
  EXPECT_EQ(runner.Return("G90G28X1.239"), (Blocks{"G0G90X1.24", "G53G0G90X1."}));
}

}  // namespace
}  // namespace osmet::test
