/*
 * Checks how system variable numbers map to a source and slot, and what ReadSystemVariable returns
 * for positions, work offsets and modal values. Each range starts one past a round number, such as
 * #5001.. for the program position, so the boundaries on both sides are tested. Lathe mode
 * reorders axis slots so the second reads Z and the third reads 0. Reads take the machine state,
 * the persistent store, the machine kind and the display decimals.
 */
#include "interp/system_variables.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>

#include "base/numbers.h"

namespace osmet {
namespace {

using Source = SystemVariableSource;

TEST(SystemVariableMapTest, NumbersMapToTheirSourceAndSlot) {
  struct Case {
    std::int32_t number;
    std::optional<SystemVariableRef> expected;
  };
  // The third field is the work system: #5201.. is system 0, #5221.. system 1 and #5321.. system
  // 6, 20 numbers apart. Numbers past the third axis map to Source::Zero and keep their slot, e.g.
  // #5006 slot 2, up to the range end.
  const Case cases[] = {
      {4000, std::nullopt},
      {4001, SystemVariableRef{Source::ModalSnapshot, 1, 0}},
      {4021, SystemVariableRef{Source::ModalSnapshot, 21, 0}},
      {4022, std::nullopt},
      {4100, std::nullopt},
      {4101, SystemVariableRef{Source::ModalSnapshot, kWordA, 0}},
      {4115, SystemVariableRef{Source::ModalSnapshot, kWordO, 0}},
      {4120, SystemVariableRef{Source::ModalSnapshot, kWordT, 0}},
      {4121, std::nullopt},
      {4201, SystemVariableRef{Source::ModalLive, 1, 0}},
      {4221, SystemVariableRef{Source::ModalLive, 21, 0}},
      {4222, std::nullopt},
      {4309, SystemVariableRef{Source::ModalLive, kWordF, 0}},
      {4320, SystemVariableRef{Source::ModalLive, kWordT, 0}},
      {4321, std::nullopt},
      {5000, std::nullopt},
      {5001, SystemVariableRef{Source::ProgramPosition, 0, 0}},
      {5003, SystemVariableRef{Source::ProgramPosition, 2, 0}},
      {5006, SystemVariableRef{Source::Zero, 2, 0}},
      {5007, std::nullopt},
      {5022, SystemVariableRef{Source::MachinePosition, 1, 0}},
      {5026, SystemVariableRef{Source::Zero, 2, 0}},
      {5043, SystemVariableRef{Source::WorkPosition, 2, 0}},
      {5044, SystemVariableRef{Source::Zero, 0, 0}},
      {5047, std::nullopt},
      {5201, SystemVariableRef{Source::WorkOffsetSystem, 0, 0}},
      {5221, SystemVariableRef{Source::WorkOffsetSystem, 0, 1}},
      {5223, SystemVariableRef{Source::WorkOffsetSystem, 2, 1}},
      {5224, SystemVariableRef{Source::Zero, 0, 1}},
      {5227, std::nullopt},
      {5322, SystemVariableRef{Source::WorkOffsetSystem, 1, 6}},
      {5326, SystemVariableRef{Source::Zero, 2, 6}},
      {5341, std::nullopt},
      {0, std::nullopt},
      {-4001, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FindSystemVariable(c.number), c.expected) << "#" << c.number;
}

class PositionVariableTest : public ::testing::Test {
 protected:
  // Returns -999 after a failed expectation when the number has no mapping, so a wrong number
  // fails loudly.
  Real Read(std::int32_t number, bool milling = true, int decimals = 3) const {
    const auto variable = FindSystemVariable(number);
    EXPECT_TRUE(variable.has_value()) << number;
    return variable ? ReadSystemVariable(*variable, {state_, store_, milling, decimals}) : -999;
  }

  MachineState state_;
  PersistentStore store_;
};

TEST_F(PositionVariableTest, ProgramPositionSubtractsWorkAndLocalOffsets) {
  // Program X = 110 - 100 = 10. With local offsets it becomes 9, Y is 20 - 0 - 2 = 18, and Z is
  // -30 - 0 - 3 = -33.
  state_.EndPosMachine = {110, 20, -30};
  state_.WorkOffset = {100, 0, 0};
  EXPECT_EQ(Read(5001), 10);
  state_.LocalOffset = {1, 2, 3};
  EXPECT_EQ(Read(5001), 9);
  EXPECT_EQ(Read(5002), 18);
  EXPECT_EQ(Read(5003), -33);
}

TEST_F(PositionVariableTest, ReadsEachSourceInMillingAndLatheOrder) {
  state_.EndPosMachine = {11, 12, 13};
  state_.CurPosMachine = {21, 22, 23};
  state_.WorkOffset = {1, 1, 1};
  state_.LocalOffset = {0, 1, 2};
  store_.SetWorkOffsetValue(1, 0, 101);
  store_.SetWorkOffsetValue(1, 1, 102);
  store_.SetWorkOffsetValue(1, 2, 103);
  store_.SetWorkOffsetValue(6, 2, 603);
  struct Case {
    std::int32_t first;
    std::array<Real, 3> milling;
    std::array<Real, 3> lathe;
  };
  // #5001.. subtracts the offsets from the end position (11-1-0 = 10). #5021.. is the current
  // machine position, and #5041.. subtracts the offsets from it (21-1-0 = 20). #5221.. and #5321..
  // read stored systems 1 and 6.
  const Case cases[] = {
      {5001, {10, 10, 10}, {10, 10, 0}},      {5021, {21, 22, 23}, {21, 23, 0}}, {5041, {20, 20, 20}, {20, 20, 0}},
      {5221, {101, 102, 103}, {101, 103, 0}}, {5321, {0, 0, 603}, {0, 603, 0}},  {5004, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (std::int32_t slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(Read(c.first + slot, true), c.milling[slot]) << "#" << c.first + slot;
      EXPECT_EQ(Read(c.first + slot, false), c.lathe[slot]) << "lathe #" << c.first + slot;
    }
  }
}

TEST_F(PositionVariableTest, PositionsAreRoundedToTheDisplayDecimals) {
  // 10.12351 reads as 10.124 with three decimals and as 10.1 with one.
  state_.CurPosMachine = {10.12351L, 0, 0};
  EXPECT_EQ(Read(5021, true, 3), RoundToDecimals(3, 10.124L));
  EXPECT_EQ(Read(5021, true, 1), RoundToDecimals(1, 10.1L));
}

TEST_F(PositionVariableTest, ModalRangesReadSnapshotOfTheCurrentDepthOrTheLiveRecord) {
  state_.ModalRecord[kWordT] = 300;
  state_.ModalSnapshots[3][kWordT] = 12;
  // Depth 2 plus macro level 1 selects snapshot 3, so #4120 reads its T of 12 while #4320 reads
  // the live 300.
  state_.SubprogramDepth = 2;
  state_.MacroLevel = 1;
  EXPECT_EQ(Read(4120), 12);
  EXPECT_EQ(Read(4320), 300);
}

}  // namespace
}  // namespace osmet
