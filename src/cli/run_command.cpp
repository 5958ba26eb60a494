// osmet run: runs a program of an NC document as the workbench's run
// control does, without a window, and prints what the run would show, how it
// ended, and on request the variables, the path records and the picture; on
// request it writes the straight and DNC paths, the plot file and the DXF.

#include <array>
#include <optional>
#include <string>

#include "base/atomic_file.h"
#include "base/messages.h"
#include "cli/commands.h"
#include "cli/dxf_export.h"
#include "cli/run_arguments.h"
#include "cli/run_console_ui.h"
#include "cli/run_picture.h"
#include "cli/run_places.h"
#include "cli/run_report.h"
#include "cli/run_scratch.h"
#include "cli/run_session.h"
#include "cli/run_variables.h"
#include "doc/nc_document.h"
#include "interp/calc.h"
#include "options/value_text.h"
#include "run/path_output.h"
#include "sim/motion_tolerances.h"
#include "sim/plot_file.h"
#include "sim/render_marks.h"
#include "sim/tool_mark.h"

namespace osmet::cli {
namespace {

struct PathFileOption {
  std::string RunArguments::*file;
  PathKind path;
};

constexpr std::array<PathFileOption, 2> kPathFileOptions = {{
    {&RunArguments::straightPath, PathKind::Straight},
    {&RunArguments::dncPath, PathKind::Dnc},
}};

std::size_t ChosenProgram(const RunArguments& arguments, const NcDocument& document) {
  if (!arguments.program) return 0;
  const NumberLookup lookup = document.Index().FindNumber(*arguments.program);
  if (!lookup.found) throw UsageError("no program " + IntegerText(*arguments.program) + " in " + arguments.document);
  return static_cast<std::size_t>(lookup.index);
}

// A calculator over the run's state, for reading variables.
TPCalc VariableReader(HeadlessRun& run, const RunArguments& arguments, NullInterpreterHost& host) {
  RunController& controller = run.Controller();
  return TPCalc(controller.State(), controller.Fields(), run.Offsets(), arguments.op.Options(), host);
}

void CheckVariables(HeadlessRun& run, const RunArguments& arguments) {
  NullInterpreterHost host;
  TPCalc calc = VariableReader(run, arguments, host);
  if (const auto unreadable = FirstUnreadableVariable(arguments.variables, calc)) {
    throw UsageError("--vars: #" + IntegerText(*unreadable) + " is no variable a program can read");
  }
}

void DrawPicture(HeadlessRun& run, const RunArguments& arguments, Ui& ui) {
  const RunController& controller = run.Controller();
  const OptionsBlock& options = arguments.op.Options();
  DrawingState& drawing = run.Drawing();
  ToolMark mark;
  DrawingScene scene{drawing.Paths,
                     drawing.RedrawOrigin,
                     drawing.View,
                     drawing.Extents,
                     mark,
                     options,
                     MarkSettingOf(controller.Fields(), controller.State(), run.Offsets()),
                     MotionTolerances::FromOptions(options),
                     false};
  WritePathPicture(arguments.picture, arguments.width, arguments.height, scene, ui);
}

// Each path asked for as it stands when the run came to rest, however it
// ended: its lines and the closing "%".
void WritePathFiles(const RunArguments& arguments, const PathOutput& paths) {
  for (const auto& [file, path] : kPathFileOptions) {
    if (!(arguments.*file).empty()) WriteFileAtomic(arguments.*file, paths.FileText(path));
  }
}

// The plot file and the DXF of the drawing. False when the DXF could not be
// written (the message is shown).
bool WriteDrawingFiles(HeadlessRun& run, const RunArguments& arguments, Ui& ui) {
  DrawingState& drawing = run.Drawing();
  if (!arguments.plotFile.empty()) SavePlotFile(arguments.plotFile, drawing.Paths, drawing.Extents);
  if (arguments.dxfFile.empty()) return true;
  return WriteDxfExport(arguments.dxfFile, drawing.Paths, drawing.Extents, drawing.RedrawOrigin, drawing.View.View,
                        arguments.op.Options(), ui);
}

}  // namespace

int RunRun(Context& context) {
  RunArguments arguments = ReadRunArguments(context.args);
  const RunScratchFolder scratch;
  ConsoleUi ui(context.out);
  HeadlessRun run(arguments, ui, scratch);
  const std::size_t program = ChosenProgram(arguments, run.Document());
  CheckVariables(run, arguments);
  const RunPlaces places(run.Document(), run.Bench().RunSource());
  if (arguments.trace) {
    run.Controller().SetBlockTrace(
        [&](const BlockPlace& place, std::string_view text) { places.PrintTrace(context.out, place, text); });
  }
  if (!run.Run(program, SwitchesOf(arguments), arguments.maxBlocks)) {
    context.err << "osmet run: the run could not start\n";
    return kExitFailure;
  }
  const RunController& controller = run.Controller();
  if (controller.BlockLimitReached()) {
    context.err << "osmet run: stopped at the block limit ("
                << IntegerText(static_cast<std::int64_t>(arguments.maxBlocks)) << " blocks)\n";
  }
  PrintRunSummary(context.out, controller, run.Drawing().Extents, places);
  if (!arguments.variables.empty()) {
    NullInterpreterHost host;
    TPCalc calc = VariableReader(run, arguments, host);
    PrintVariables(context.out, arguments.variables, calc);
  }
  if (arguments.pathRecords) PrintPathRecords(context.out, run.Drawing().Paths);
  if (!arguments.picture.empty()) DrawPicture(run, arguments, ui);
  WritePathFiles(arguments, run.Controller().PathOutputs());
  if (!WriteDrawingFiles(run, arguments, ui)) return kExitFailure;
  return RunExitStatus(controller.LastEnd());
}

}  // namespace osmet::cli
