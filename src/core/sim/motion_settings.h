#pragma once
// The options the moves read, taken together whenever the options are
// applied.

#include "base/real.h"
#include "options/field_codec.h"
#include "sim/motion_tolerances.h"

namespace osmet {

class OptionsBlock;

struct MotionSettings {
  MotionTolerances Tolerances;
  bool Helical = false;      // helical arcs allowed (option Helical)
  bool Corner = false;       // chamfer and corner-R words allowed (option Corner)
  Real RapidRate = 0;        // option G0_F, units per minute; 0 counts no rapid time
  Colour RapidColour = 0;    // option Color_Rapid
  char ProgramLetter = 'O';  // option Ono_Adress

  static MotionSettings FromOptions(const OptionsBlock& options);
};

}  // namespace osmet
