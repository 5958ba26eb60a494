#include "sim/run_totals.h"

#include <gtest/gtest.h>

#include <numbers>

#include "sim/motion_surface_speed.h"

namespace osmet {
namespace {

MachineState WithTotals() {
  MachineState state;
  state.Totals = {1, 2, 3, 4, 5};  // cutting, rapid, other length; cutting, rapid time
  state.MachiningTime = 6;
  return state;
}

TEST(RunTotalsReset, TheTimeResetLeavesTheLengths) {
  MachineState state = WithTotals();
  ResetRunTimes(state);
  EXPECT_EQ(state.Totals.CuttingTime, 0);
  EXPECT_EQ(state.Totals.RapidTime, 0);
  EXPECT_EQ(state.MachiningTime, 0);
  EXPECT_EQ(state.Totals.CuttingLength, 1);
  EXPECT_EQ(state.Totals.RapidLength, 2);
  EXPECT_EQ(state.Totals.OtherLength, 3);
}

TEST(RunTotalsReset, TheLengthResetLeavesTheTimes) {
  MachineState state = WithTotals();
  ResetRunLengths(state);
  EXPECT_EQ(state.Totals.CuttingLength, 0);
  EXPECT_EQ(state.Totals.RapidLength, 0);
  EXPECT_EQ(state.Totals.OtherLength, 0);
  EXPECT_EQ(state.Totals.CuttingTime, 4);
  EXPECT_EQ(state.Totals.RapidTime, 5);
  EXPECT_EQ(state.MachiningTime, 6);
}

TEST(SurfaceSpeed, SpindleSpeedFromTheDiameterUnderTheCeiling) {
  struct Case {
    Real diameter;
    Real expected;
  };
  const Real surface = 150000;                             // 150 m/min
  const Real perRpm = surface / std::numbers::pi_v<Real>;  // the diameter at 1 rpm
  const Case cases[] = {
      {100, perRpm / 100},
      {-100, perRpm / 100},         // the absolute value
      {0.0009L, 2000},              // at the axis: the ceiling
      {20, 2000},                   // 2387 rpm: the ceiling
      {perRpm / 2000.5L, 2000.5L},  // integer part 2000 is not above the ceiling
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(SurfaceSpeedSpindle(c.diameter, surface, 2000, 0.000999L), c.expected, 1e-9L)
        << static_cast<double>(c.diameter);
  }
}

}  // namespace
}  // namespace osmet
