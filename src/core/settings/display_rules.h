#pragma once
// What some controls of the settings window show for a stored value they
// cannot show, put into the working copy when it is loaded so that OK
// writes what the controls show: NCDecimal not positive shows 3, G0_F not
// positive 5000, ZoomScale not positive 1.5; ATAN_Op outside 0..4 shows 0;
// MolvenType shows 1 only for 1, else 0.

#include "options/options_block.h"

namespace osmet {

void ApplyDisplayRules(OptionsBlock& options);

}  // namespace osmet
