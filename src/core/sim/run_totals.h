#pragma once
// The run totals: lengths in program units and times in minutes, held in
// the machine state (MachineState::Totals; the "other" time is
// MachiningTime). The moves add to them; Rewind and the two reset commands
// zero them.

#include "base/real.h"
#include "interp/machine_state.h"

namespace osmet {

// How a cutting move's feed is read.
struct FeedRate {
  Real Feed = 0;               // F
  Real Spindle = 0;            // S
  bool PerRevolution = false;  // G95 in milling, G99 in the lathe view
};

// Minutes to cut a length: nothing when F is 0, or per revolution when S is
// 0; else length / (F x S) per revolution and length / F per minute.
Real CuttingTime(Real length, const FeedRate& feed);
// Minutes of a rapid move at the rapid rate G0_F; nothing when it is 0.
Real RapidTime(Real length, Real rapidRate);

void AddCutting(RunTotals& totals, Real length, Real minutes);
void AddRapid(RunTotals& totals, Real length, Real minutes);

// "加工時間ﾘｾｯﾄ(&T)": cutting, rapid and other times := 0.
void ResetRunTimes(MachineState& state);
// "加工距離ﾘｾｯﾄ(&L)": cutting, rapid and other lengths := 0.
void ResetRunLengths(MachineState& state);

}  // namespace osmet
