/*
 * Derives the constant-surface-speed spindle speed from the absolute diameter, capped at the
 * maximum.
 */
#include "sim/motion_surface_speed.h"

#include <cmath>
#include <numbers>

namespace osmet {

Real SurfaceSpeedSpindle(Real diameter, Real surfaceSpeed, Real maxSpindle, Real decimalTolerance) {
  const Real d = std::fabs(diameter);
  if (d < decimalTolerance) return maxSpindle;
  const Real speed = surfaceSpeed / std::numbers::pi_v<Real> / d;
  // Only the cap test truncates; an uncapped speed such as 954.9 is returned with its fraction.
  return std::trunc(speed) > maxSpindle ? maxSpindle : speed;
}

}  // namespace osmet
