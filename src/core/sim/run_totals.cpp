/*
 * Turns move lengths into minutes from the feed or the rapid rate, and adds to or zeroes the
 * lengths and times kept in the machine state.
 */
#include "sim/run_totals.h"

namespace osmet {

Real CuttingTime(Real length, const FeedRate& feed) {
  if (feed.Feed == 0) return 0;
  if (!feed.PerRevolution) return length / feed.Feed;
  if (feed.Spindle == 0) return 0;
  // F x S is the length per minute; e.g. 30 / (0.1 x 1000) = 0.3 minutes.
  return length / (feed.Feed * feed.Spindle);
}

Real RapidTime(Real length, Real rapidRate) { return rapidRate == 0 ? 0 : length / rapidRate; }

void AddCutting(RunTotals& totals, Real length, Real minutes) {
  totals.CuttingLength += length;
  totals.CuttingTime += minutes;
}

void AddRapid(RunTotals& totals, Real length, Real minutes) {
  totals.RapidLength += length;
  totals.RapidTime += minutes;
}

void ResetRunTimes(MachineState& state) {
  state.Totals.CuttingTime = 0;
  state.Totals.RapidTime = 0;
  state.MachiningTime = 0;
}

void ResetRunLengths(MachineState& state) {
  state.Totals.CuttingLength = 0;
  state.Totals.RapidLength = 0;
  state.Totals.OtherLength = 0;
}

}  // namespace osmet
