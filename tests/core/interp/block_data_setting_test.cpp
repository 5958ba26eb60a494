/*
 * Checks G10 data setting, reference return and coordinate rotation by running NC blocks through a
 * BlockRunner and reading back its persistent store and machine state. Each case builds a fresh
 * runner, so offsets and modal state do not carry over, and options such as the G10 type are set
 * on runner.ops before any block runs. Run's result is false for the setting blocks here and true
 * for the motion blocks. A faulty block must raise exactly one message, set the error control
 * state and leave the store's bytes unchanged.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "block_runner.h"

namespace osmet::test {
namespace {

constexpr Real kTolerance = 1e-9L;

struct ToolOffsetCase {
  std::int32_t g10Type;
  std::vector<const char*> blocks;
  std::size_t record;
  std::size_t slot;
  Real expected;
};

TEST(BlockDataSetting, MillingToolOffsetSlotsFollowG10Type) {
  // With type 2, L10 to L13 write slots 0 to 3, no L counts as L10 and L1 as L11, and G91 with
  // R0.5 adds to the stored 3, giving 3.5; type 1 puts L11 in slot 2 and L10 in slot 0.
  const std::vector<ToolOffsetCase> cases{
      {2, {"G10L12P5R3."}, 5, 2, 3}, {2, {"G10L12P5R3.", "G91G10L12P5R0.5"}, 5, 2, 3.5L},
      {2, {"G10L10P7R1."}, 7, 0, 1}, {2, {"G10L11P7R1."}, 7, 1, 1},
      {2, {"G10L13P7R1."}, 7, 3, 1}, {2, {"G10P7R2."}, 7, 0, 2},  // no L: L10
      {2, {"G10L1P7R2."}, 7, 1, 2},                               // L1: L11
      {1, {"G10L11P8R4."}, 8, 2, 4}, {1, {"G10L10P8R4."}, 8, 0, 4},
      {0, {"G10P9R5."}, 9, 0, 5},  // FANUC-A: no L is L11, the single amount
  };
  for (const ToolOffsetCase& c : cases) {
    BlockRunner runner;
    runner.ops.Options().SetG10Type(c.g10Type);
    for (const char* block : c.blocks) EXPECT_FALSE(runner.Run(block)) << block;
    EXPECT_TRUE(runner.host.errors.empty()) << c.blocks.back();
    EXPECT_NEAR(runner.store.ToolOffset(c.record, c.slot), c.expected, kTolerance) << c.blocks.back();
  }
}

struct ErrorCase {
  bool milling;
  std::int32_t g10Type;
  const char* block;
  MsgId message;
};

TEST(BlockDataSetting, EveryFaultIsReportedAndStopsTheRun) {
  // P250 and P0 fall outside the milling tool records and P200 outside the lathe ones; type 1
  // rejects L12, type 0 rejects L10, type 2 rejects L5 and L14, and L2 with P7 is an invalid P.
  const std::vector<ErrorCase> cases{
      {true, 1, "G10L12P5R3.", MsgId::AddressLInvalid},      {true, 2, "G10L11P250R1.", MsgId::AddressPOutOfRange},
      {true, 2, "G10L11P0R1.", MsgId::AddressPOutOfRange},   {true, 2, "G10L11R1.", MsgId::AddressPNotSpecified},
      {true, 2, "G10L11P3", MsgId::AddressRNotSpecified},    {true, 2, "G10L14P3R1.", MsgId::AddressLInvalid},
      {true, 0, "G10L10P3R1.", MsgId::AddressLInvalid},      {true, 2, "G10L5P3R1.", MsgId::AddressLInvalid},
      {true, 2, "G10L2P7X0", MsgId::AddressPInvalid},        {true, 2, "G10L2X0", MsgId::AddressPNotSpecified},
      {false, 2, "G10L11X0.2", MsgId::AddressPNotSpecified}, {false, 2, "G10L11P200X0.2", MsgId::AddressPOutOfRange},
      {false, 2, "G10L12P3X0.2", MsgId::AddressLInvalid},
  };
  for (const ErrorCase& c : cases) {
    BlockRunner runner(c.milling);
    runner.ops.Options().SetG10Type(c.g10Type);
    // The store image is taken first, so the check below can show that a faulty block wrote
    // nothing.
    const PersistentStore::Image before = runner.store.Bytes();
    EXPECT_FALSE(runner.Run(c.block)) << c.block;
    EXPECT_EQ(runner.Errors(), std::vector<MsgId>{c.message}) << c.block;
    EXPECT_TRUE(runner.state.ProgramControlIs(kControlError)) << c.block;
    EXPECT_EQ(runner.store.Bytes(), before) << c.block;
  }
}

TEST(BlockDataSetting, WorkOffsetsAbsoluteAndIncremental) {
  BlockRunner runner;
  // L2 P1 writes work system 1, X to slot 0 and Z to slot 2; the G91 block adds 10 to X, -100 + 10
  // = -90, and leaves Z at 5.
  EXPECT_FALSE(runner.Run("G10L2P1X-100.Z5."));
  EXPECT_NEAR(runner.store.WorkOffsetValue(1, 0), -100, kTolerance);
  EXPECT_NEAR(runner.store.WorkOffsetValue(1, 2), 5, kTolerance);
  runner.Run("G91G10L2P1X10.");
  EXPECT_NEAR(runner.store.WorkOffsetValue(1, 0), -90, kTolerance);
  EXPECT_NEAR(runner.store.WorkOffsetValue(1, 2), 5, kTolerance);
  EXPECT_NEAR(runner.state.EndPosMachine.x, 0, kTolerance);  // never a move
}

// Writing the system in force (or the common system 0) moves the work
// offset in force at once, as assigning its #5201.. variable does; another
// system waits until it is selected.
TEST(BlockDataSetting, WorkOffsetOfTheSystemInForceAppliesAtOnce) {
  // Worked cases: the common system 0 adds to system 1, 5 + -100 = -95; P2 without G55 leaves the
  // offset in force at 0, and after G55 it becomes 7 at once.
  const struct {
    std::vector<const char*> blocks;
    Real expectedX;
  } cases[] = {
      {{"G10L2P1X-100."}, -100},
      {{"#5221=-100."}, -100},
      {{"G10L2P1X-100.", "G91G10L2P1X10."}, -90},
      {{"G10L2P0X5.", "G10L2P1X-100."}, -95},
      {{"G10L2P2X7."}, 0},
      {{"G55", "G10L2P2X7."}, 7},
  };
  for (const auto& c : cases) {
    BlockRunner runner;
    for (const char* block : c.blocks) runner.Run(block);
    EXPECT_NEAR(runner.state.WorkOffset.x, c.expectedX, kTolerance) << c.blocks.back();
    EXPECT_TRUE(runner.Run("G90G0X1."));
    // The next rapid move shows that the offset reaches the target: X1. becomes the offset plus 1,
    // for example -99 for -100.
    EXPECT_NEAR(runner.state.MotionWords[Letter('X')], c.expectedX + 1, kTolerance) << c.blocks.back();
  }
}

TEST(BlockDataSetting, LatheL10AndL11WriteRecordPOnly) {
  // L10 and L11 behave alike on a lathe, and Q3 with or without a point gives 3: record 3 gets X,
  // Z, R and Q in slots 0 to 3, while records 2 and 4 stay zero.
  for (const char* block : {"G10L11P3X0.2Z-0.1R0.4Q3", "G10L10P3X0.2Z-0.1R0.4Q3", "G10L11P3X0.2Z-0.1R0.4Q3."}) {
    BlockRunner runner(false);
    EXPECT_FALSE(runner.Run(block)) << block;
    EXPECT_TRUE(runner.host.errors.empty()) << block;
    EXPECT_NEAR(runner.store.ToolOffset(3, 0), 0.2L, kTolerance) << block;
    EXPECT_NEAR(runner.store.ToolOffset(3, 1), -0.1L, kTolerance) << block;
    EXPECT_NEAR(runner.store.ToolOffset(3, 2), 0.4L, kTolerance) << block;
    EXPECT_NEAR(runner.store.ToolOffset(3, 3), 3, kTolerance) << block;
    for (std::size_t record : {2U, 4U}) {
      for (std::size_t slot = 0; slot < 4; ++slot) EXPECT_EQ(runner.store.ToolOffset(record, slot), 0) << block;
    }
  }
}

TEST(BlockReferenceReturn, G28AndG30StoreIntermediateAndTarget) {
  BlockRunner runner;
  runner.ops.Options().SetG28_Z(-1);
  runner.ops.Options().SetG30_P3_Z(-3);
  // With the G28 Z option at -1 and G30 P3 Z at -3, G28Z50. keeps 50 as the intermediate point and
  // -1 as the target; G30P3 then takes -3.
  EXPECT_TRUE(runner.Run("G28Z50."));
  EXPECT_NEAR(runner.state.RefIntermediate.z, 50, kTolerance);
  EXPECT_NEAR(runner.state.RefTarget.z, -1, kTolerance);
  EXPECT_TRUE(runner.Run("G30P3Z0"));
  EXPECT_NEAR(runner.state.RefTarget.z, -3, kTolerance);
  runner.state.RefTarget.z = 99;
  // P7 has no option set, so the target preset to 99 stays.
  EXPECT_TRUE(runner.Run("G30P7Z0"));
  EXPECT_NEAR(runner.state.RefTarget.z, 99, kTolerance);  // no target for P7
}

TEST(BlockReferenceReturn, IncrementalIntermediateAndG29Target) {
  BlockRunner runner;
  runner.store.SetWorkOffsetValue(1, 0, 100);
  runner.RunAll({"G54G90G0X10."});
  // Under G91 the intermediate point is work X10 plus 5, which gives 15; G29X20. then gives target
  // 120, the work value 20 plus the G54 offset of 100.
  runner.Run("G91G28X5.");
  EXPECT_NEAR(runner.state.RefIntermediate.x, 15, kTolerance);
  runner.Run("G90G29X20.");
  EXPECT_NEAR(runner.state.RefTarget.x, 120, kTolerance);
}

TEST(BlockRotation, G68TurnsTheTargetAboutTheCentre) {
  BlockRunner runner;
  EXPECT_FALSE(runner.Run("G17G68X0Y0R90."));
  // After a 90° turn about the origin, X10 Y0 goes to X0 Y10; the arc end X0 Y-10 goes to X10 Y0
  // and its centre offset I-10 J0 to I0 J-10; G69 ends the turn.
  EXPECT_TRUE(runner.Run("G90G1X10.Y0F100"));
  EXPECT_NEAR(runner.state.MotionWords[Letter('X')], 0, kTolerance);
  EXPECT_NEAR(runner.state.MotionWords[Letter('Y')], 10, kTolerance);
  EXPECT_TRUE(runner.Run("G2X0Y-10.I-10.J0"));
  EXPECT_NEAR(runner.state.MotionWords[Letter('X')], 10, kTolerance);
  EXPECT_NEAR(runner.state.MotionWords[Letter('I')], 0, kTolerance);
  EXPECT_NEAR(runner.state.MotionWords[Letter('J')], -10, kTolerance);
  runner.Run("G69");
  EXPECT_TRUE(runner.Run("G1X10.Y0"));
  EXPECT_NEAR(runner.state.MotionWords[Letter('X')], 10, kTolerance);
  EXPECT_NEAR(runner.state.MotionWords[Letter('Y')], 0, kTolerance);
}

}  // namespace
}  // namespace osmet::test
