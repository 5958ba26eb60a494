// ModalValues keeps an integer code beside each G-code slot; the codes must
// always be what rounding the value gives, however the slot was written.
// ProgramControlIs decides most values without rounding; it must agree with
// rounding for every value.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "base/numbers.h"
#include "interp/machine_state.h"
#include "interp/modal_record.h"

namespace osmet {
namespace {

constexpr Real kNaN = std::numeric_limits<Real>::quiet_NaN();
constexpr Real kInf = std::numeric_limits<Real>::infinity();

// The values a slot may be written with: whole, halves (rounded to even),
// near the 32-bit limits, beyond them and not finite.
constexpr Real kSlotValues[] = {0,     -1,    80,   2.5L,         3.5L,          -2.5L,       91.4999L, 1e-30L,
                                -0.0L, 68.6L, 1e30L, 2147483647.4L, 2147483647.5L, -2147483648.5L, kNaN,     kInf};

TEST(ModalValuesTest, CodesFollowTheValuesHoweverWritten) {
  for (const Real value : kSlotValues) {
    SCOPED_TRACE(NumberText(-6, value));
    ModalValues written;
    written[kCycleGroup] = value;
    EXPECT_EQ(written.Code(kCycleGroup), RoundToInt32(value));

    ModalValues copied;
    copied[kCycleGroup] = written[kCycleGroup];  // slot to slot
    EXPECT_EQ(copied.Code(kCycleGroup), RoundToInt32(value));

    ModalValues filled;
    filled.fill(value);
    EXPECT_EQ(filled.Code(kOneShotG), RoundToInt32(value));
    EXPECT_EQ(filled.Code(kModalGroupCount - 1), RoundToInt32(value));
    EXPECT_EQ(filled.Code(kWordF), RoundToInt32(value)) << "address slots round on request";

    for (const std::int32_t code : {0, -1, 2, 4, 68, 69, 80, 91}) {
      EXPECT_EQ(written.CodeIs(kCycleGroup, code), RoundToInt32(value) == code) << code;
    }
  }
}

TEST(ModalValuesTest, WholeNumbersOfAnyTypeGiveTheirCode) {
  ModalValues modal;
  EXPECT_EQ(modal.Code(kMotionGroup), 0) << "a new record holds zeros";
  modal[kMotionGroup] = std::int32_t{-4};
  EXPECT_EQ(modal.Code(kMotionGroup), -4);
  modal[kMotionGroup] = std::int64_t{5000000000};  // beyond 32 bits: no code
  EXPECT_EQ(modal.Code(kMotionGroup), std::nullopt);
  EXPECT_EQ(modal[kMotionGroup], 5000000000.0L);
  modal[kMotionGroup] = 2.0;  // a double
  EXPECT_EQ(modal.Code(kMotionGroup), 2);
}

TEST(ModalValuesTest, ResetValuesAndCopiesCarryTheirCodes) {
  const ModalValues& milling = ModalResetValues(true);
  EXPECT_EQ(milling.Code(kCycleGroup), 80);
  EXPECT_EQ(milling.Code(kOneShotG), -1);
  EXPECT_TRUE(ModalResetValues(false).CodeIs(kPlaneGroup, 18));
  ModalValues copy = milling;
  EXPECT_TRUE(copy.CodeIs(kDistanceGroup, 90));
  copy[kDistanceGroup] = 91;
  EXPECT_FALSE(copy == milling);
  EXPECT_TRUE(copy.CodeIs(kDistanceGroup, 91));
  EXPECT_TRUE(milling.CodeIs(kDistanceGroup, 90));
}

TEST(ProgramControlTest, AgreesWithRoundingForEveryValue) {
  const Real values[] = {-1, -4, 98, 99, 2, 30, 97.5L, 98.5L, 99.5L, -4.5L, -3.5L, 1.5L, 2.5L,
                         29.9L, 30.5L, 0.5L, -0.5L, -1.5L, kNaN, kInf, -kInf, 1e30L};
  for (const Real value : values) {
    MachineState state;
    state.WordTable[Letter('M')] = value;
    for (const std::int32_t code : {kControlNone, kControlStop, kControlOptionalStop, kControlEnd, kControlEndRewind,
                                    kControlCall, kControlReturn, kControlMacroStop, kControlError}) {
      EXPECT_EQ(state.ProgramControlIs(code), RoundHalfEven(value) == static_cast<Real>(code))
          << NumberText(-6, value) << " against " << code;
    }
  }
}

}  // namespace
}  // namespace osmet
