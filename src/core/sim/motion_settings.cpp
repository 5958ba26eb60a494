/*
 * Builds MotionSettings from the options block in one pass: the tolerances come from
 * MotionTolerances::FromOptions, and the other fields are copied from their options.
 */
#include "sim/motion_settings.h"

#include "options/options_block.h"

namespace osmet {

MotionSettings MotionSettings::FromOptions(const OptionsBlock& options) {
  MotionSettings settings;
  settings.Tolerances = MotionTolerances::FromOptions(options);
  settings.Helical = options.Helical();
  settings.Corner = options.Corner();
  settings.RapidRate = options.G0_F();
  settings.RapidColour = options.Color_Rapid();
  settings.ProgramLetter = options.Ono_Adress();
  return settings;
}

}  // namespace osmet
