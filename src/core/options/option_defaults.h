#pragma once
// The two sets of default options: those of the main program before any
// parameter file is read, and those the settings program writes into a new
// parameter file (which are also the first-run values).

#include "options/options_block.h"
#include "options/status_bar_conf.h"

namespace osmet {

// All zero except the seventeen colours, MeshPitch1/2 5.0, MeshBox1/2 100,
// WaitMid 50 and WaitLow 100.
OptionsBlock MainProgramOptions();

// Every SettingsDefault of option_fields.def; pads are zero.
OptionsBlock SettingsDefaultOptions();

// Record 0 visible with the item text "O0O1X0Y0Z0T0S0F0M0$0"; records 1..8
// alike but hidden and with an empty item text.
StatusBarRecords SettingsDefaultStatusBars();

}  // namespace osmet
