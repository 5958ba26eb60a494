/*
 * Derives the motion tolerances from NCDecimal and RKousa; the struct's defaults equal From(3,
 * 0.001).
 */
#include "sim/motion_tolerances.h"

#include <cmath>
#include <numbers>

#include "options/options_block.h"
#include "options/osmet_op.h"

namespace osmet {

MotionTolerances MotionTolerances::From(std::int32_t ncDecimal, Real rKousa) {
  MotionTolerances tolerances;
  tolerances.Decimals = ncDecimal;
  tolerances.Decimal = DecimalToleranceFor(ncDecimal);
  // RKousa 0.001 gives 0.001 + 0.0099 = 0.0109, the default ArcChord.
  tolerances.ArcChord = rKousa + 0.0099L;
  // Dividing by sin 45 deg (about 0.7071) turns 0.001 into about 0.001414, and adding 0.001 gives
  // the default 0.002414.
  tolerances.ArcRadius = rKousa / std::sin(std::numbers::pi_v<Real> / 4) + 0.001L;
  return tolerances;
}

MotionTolerances MotionTolerances::FromOptions(const OptionsBlock& options) {
  return From(options.NCDecimal(), options.RKousa());
}

}  // namespace osmet
