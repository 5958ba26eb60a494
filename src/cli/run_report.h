#pragma once
// What `osmet run` prints after the run: the summary, the path records
// (--path), and the exit status that tells how the run ended.

#include <ostream>
#include <string_view>

#include "cli/run_places.h"
#include "run/run_controller.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"

namespace osmet::cli {

// The exit status of a run that has ended: 0 at the end of the program,
// 1 when an error (or a move the geometry refused) stopped it, 3 for any
// other stop (M00, M01, the block limit, past the last row, ...).
int RunExitStatus(RunEnd end);

// How the run ended, in words ("end of program", "block limit", ...).
std::string_view RunEndText(RunEnd end, bool blockLimitReached);

// The summary, one "name: value" line each: blocks executed, how the run
// ended (and, when it did not reach the end of the program, where: the
// "at:" and "called from:" lines of `places`), the final position in work
// and machine coordinates, the run totals (lengths in program units, times
// in minutes) and the path extents.
void PrintRunSummary(std::ostream& out, const RunController& controller, const DrawingExtents& extents,
                     const RunPlaces& places);

// The path extents: "extents min: X.. Y.. Z..", "extents max: ...", or
// "extents: none" when an axis took in no point.
void PrintExtents(std::ostream& out, const DrawingExtents& extents);

// One line per path record of the store, in order:
// "path: KIND G<plane> X.. Y.. Z.. I.. J.. K.. slope .. colour 0x00BBGGRR".
void PrintPathRecords(std::ostream& out, const PathStore& paths);

}  // namespace osmet::cli
