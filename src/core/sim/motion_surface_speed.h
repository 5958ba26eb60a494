#pragma once
// Constant surface speed of a lathe (G96 in the lathe view): the spindle
// speed follows the diameter the tool is at.

#include "base/real.h"

namespace osmet {

// Spindle speed at a diameter: MaxSpindle below the decimal tolerance,
// otherwise SurfaceSpeed / pi / D (SurfaceSpeed carries the factor 1000:
// revolutions per minute from metres per minute and millimetres), replaced
// by MaxSpindle when its integer part exceeds it.
Real SurfaceSpeedSpindle(Real diameter, Real surfaceSpeed, Real maxSpindle, Real decimalTolerance);

}  // namespace osmet
