/*
 * Formats what is reported after a run. The kEnds table maps each way a run can end to its words
 * and its exit status, and RowOf looks a row up. PrintRunSummary writes the blocks, the end, the
 * stop place, the positions, the totals and the extents as name-value lines. Numbers go through
 * NumberText with at most nine decimals, and PrintPathRecords reads the path store through a
 * reader, one line per record.
 */
#include "cli/run_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "base/numbers.h"
#include "options/value_text.h"

namespace osmet::cli {
namespace {

constexpr int kDecimals = -9;  // at most 9 decimals, the point kept

struct EndRow {
  RunEnd end;
  std::string_view text;
  int status;
};

// Status is 0 only for the end of the program, 1 for an error or a refused move, and 3 for every
// other end. RowOf dereferences its find result without checking it, so every RunEnd it is given
// needs a row here.
constexpr std::array<EndRow, 11> kEnds = {{
    {RunEnd::EndOfProgram, "end of program", 0},
    {RunEnd::Error, "error", 1},
    {RunEnd::MoveRefused, "move refused", 1},
    {RunEnd::ProgramStop, "program stop", 3},
    {RunEnd::MacroStop, "macro stop", 3},
    {RunEnd::TargetReached, "target reached", 3},
    {RunEnd::PastLastRow, "past the last row", 3},
    {RunEnd::CallToNothing, "call of program 0", 3},
    {RunEnd::UserStop, "stopped", 3},
    {RunEnd::StepDone, "step done", 3},
    {RunEnd::None, "not run", 3},
}};

const EndRow& RowOf(RunEnd end) {
  return *std::find_if(kEnds.begin(), kEnds.end(), [end](const EndRow& row) { return row.end == end; });
}

std::string Number(Real value) { return NumberText(kDecimals, value); }

std::string Point(const Vec3& p) { return "X" + Number(p.x) + " Y" + Number(p.y) + " Z" + Number(p.z); }

void Line(std::ostream& out, std::string_view name, const std::string& value) { out << name << ": " << value << '\n'; }

}  // namespace

void PrintExtents(std::ostream& out, const DrawingExtents& extents) {
  // When any one of the three axes took in no point, the extents are reported as "none", even if
  // the other axes have points.
  if (extents.AxisEmpty(0) || extents.AxisEmpty(1) || extents.AxisEmpty(2)) {
    Line(out, "extents", "none");
    return;
  }
  Line(out, "extents min", Point(extents.Path().min));
  Line(out, "extents max", Point(extents.Path().max));
}

int RunExitStatus(RunEnd end) { return RowOf(end).status; }

std::string_view RunEndText(RunEnd end, bool blockLimitReached) {
  // The block limit replaces the end text, so a run stopped by the limit reads "block limit"
  // whatever LastEnd is; RunExitStatus does not look at the limit.
  return blockLimitReached ? "block limit" : RowOf(end).text;
}

void PrintRunSummary(std::ostream& out, const RunController& controller, const DrawingExtents& extents,
                     const RunPlaces& places) {
  const MachineState& state = controller.State();
  const RunTotals& totals = state.Totals;
  Line(out, "blocks", IntegerText(static_cast<std::int64_t>(controller.StepsExecuted())));
  Line(out, "end", std::string(RunEndText(controller.LastEnd(), controller.BlockLimitReached())));
  // The place is printed only when the run did not reach the end of its program and at least one
  // block was executed, so a run that never stepped prints no "at:" line.
  if (controller.LastEnd() != RunEnd::EndOfProgram && controller.StepsExecuted() > 0) {
    places.PrintStop(out, controller);
  }
  // Both the work offset and the local offset are subtracted from the machine position: machine
  // X100 with work offset X20 and local offset X5 gives work X75.
  Line(out, "work position", Point(state.CurPosMachine - state.WorkOffset - state.LocalOffset));
  Line(out, "machine position", Point(state.CurPosMachine));
  const std::array<std::pair<std::string_view, Real>, 6> totalsRows = {{
      {"cutting length", totals.CuttingLength},
      {"rapid length", totals.RapidLength},
      {"other length", totals.OtherLength},
      {"cutting time", totals.CuttingTime},
      {"rapid time", totals.RapidTime},
      {"other time", state.MachiningTime},
  }};
  for (const auto& [name, value] : totalsRows) Line(out, name, Number(value));
  PrintExtents(out, extents);
}

void PrintPathRecords(std::ostream& out, const PathStore& paths) {
  PathStoreReader reader(paths);
  PathRecord record;
  // Next fills record and returns false when no record is left, which ends the loop.
  while (reader.Next(record)) {
    out << "path: " << IntegerText(record.Kind) << " G" << IntegerText(record.Plane) << ' '
        << Point({record.X, record.Y, record.Z}) << " I" << Number(record.I) << " J" << Number(record.J) << " K"
        << Number(record.K) << " slope " << Number(record.HelixSlope) << " colour " << ColourText(record.Colour)
        << '\n';
  }
}

}  // namespace osmet::cli
