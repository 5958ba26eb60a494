#pragma once
// The tolerances of motion geometry, derived from the options NCDecimal and
// RKousa whenever the options are applied.

#include <cstdint>

#include "base/real.h"

namespace osmet {

class OptionsBlock;

struct MotionTolerances {
  // The defaults are those of NCDecimal 3 and RKousa 0.001.
  std::int32_t Decimals = 3;                 // display decimals (NCDecimal)
  Real Decimal = 0.000999L;                  // 0.999 / 10^Decimals
  Real ArcChord = 0.0109L;                   // RKousa + 0.0099
  Real ArcRadius = 0.00241421356237309505L;  // RKousa / sin 45 deg + 0.001

  static MotionTolerances From(std::int32_t ncDecimal, Real rKousa);
  static MotionTolerances FromOptions(const OptionsBlock& options);
};

}  // namespace osmet
