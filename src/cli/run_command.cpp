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
#include "cli/run_document.h"
#include "cli/run_picture.h"
#include "cli/run_report.h"
#include "cli/run_scratch.h"
#include "cli/run_session.h"
#include "cli/run_variables.h"
#include "doc/index_file.h"
#include "interp/calc.h"
#include "options/value_text.h"
#include "run/path_output.h"
#include "sim/motion_tolerances.h"
#include "sim/plot_file.h"
#include "sim/render_marks.h"
#include "sim/tool_mark.h"

namespace osmet::cli {
namespace {

constexpr std::string_view kDocumentCopy = "document.nc";

struct PathFileOption {
  std::string RunArguments::*file;
  PathKind path;
};

constexpr std::array<PathFileOption, 2> kPathFileOptions = {{
    {&RunArguments::straightPath, PathKind::Straight},
    {&RunArguments::dncPath, PathKind::Dnc},
}};

// The document indexed into the scratch folder as opening it would.
// UsageError when it cannot be read or indexed.
DocumentView OpenDocumentView(const RunArguments& arguments, const RunScratchFolder& scratch) {
  const ProgramDialect dialect = ProgramDialect::FromOptions(arguments.op.Options());
  const std::string copy = scratch.File(std::string(kDocumentCopy));
  const IndexResult index = IndexFile(arguments.document, copy, dialect, arguments.op.Options().UnixOption());
  if (index.failure == IndexFailure::Unreadable) throw UsageError("cannot read " + arguments.document);
  if (!index.Ok()) {
    throw UsageError(arguments.document + ": " + std::string(MessageTextUtf8(MsgId::DocumentFormatError)));
  }
  return DocumentView(copy, index.programs, dialect);
}

std::size_t ChosenProgram(const RunArguments& arguments, const DocumentView& document) {
  if (!arguments.program) return 0;
  const std::optional<std::size_t> index = document.FindProgram(*arguments.program);
  if (!index) throw UsageError("no program " + IntegerText(*arguments.program) + " in " + arguments.document);
  return *index;
}

// A calculator over the run's state, for reading variables.
TPCalc VariableReader(HeadlessRun& run, PersistentStore& data, const RunArguments& arguments,
                      NullInterpreterHost& host) {
  RunController& controller = run.Controller();
  return TPCalc(controller.State(), controller.Fields(), data, arguments.op.Options(), host);
}

void CheckVariables(HeadlessRun& run, PersistentStore& data, const RunArguments& arguments) {
  NullInterpreterHost host;
  TPCalc calc = VariableReader(run, data, arguments, host);
  if (const auto unreadable = FirstUnreadableVariable(arguments.variables, calc)) {
    throw UsageError("--vars: #" + IntegerText(*unreadable) + " is no variable a program can read");
  }
}

void DrawPicture(HeadlessRun& run, PersistentStore& data, const RunArguments& arguments, Ui& ui) {
  const RunController& controller = run.Controller();
  const OptionsBlock& options = arguments.op.Options();
  ToolMark mark;
  DrawingScene scene{run.Paths(),
                     run.RedrawOrigin(),
                     run.View(),
                     run.Extents(),
                     mark,
                     options,
                     MarkSettingOf(controller.Fields(), controller.State(), data),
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
  if (!arguments.plotFile.empty()) SavePlotFile(arguments.plotFile, run.Paths(), run.Extents());
  if (arguments.dxfFile.empty()) return true;
  return WriteDxfExport(arguments.dxfFile, run.Paths(), run.Extents(), run.RedrawOrigin(), run.View().View,
                        arguments.op.Options(), ui);
}

}  // namespace

int RunRun(Context& context) {
  RunArguments arguments = ReadRunArguments(context.args);
  PersistentStore data;
  if (!arguments.dataFile.empty()) data.Load(arguments.dataFile);
  const RunScratchFolder scratch;
  DocumentView document = OpenDocumentView(arguments, scratch);
  const std::size_t program = ChosenProgram(arguments, document);

  ConsoleUi ui(context.out);
  HeadlessRun run(arguments, document, data, ui, scratch);
  CheckVariables(run, data, arguments);
  if (!run.Run(program, SwitchesOf(arguments), arguments.maxBlocks)) {
    context.err << "osmet run: the run could not start\n";
    return kExitFailure;
  }
  const RunController& controller = run.Controller();
  if (controller.BlockLimitReached()) {
    context.err << "osmet run: stopped at the block limit ("
                << IntegerText(static_cast<std::int64_t>(arguments.maxBlocks)) << " blocks)\n";
  }
  PrintRunSummary(context.out, controller, run.Extents());
  if (!arguments.variables.empty()) {
    NullInterpreterHost host;
    TPCalc calc = VariableReader(run, data, arguments, host);
    PrintVariables(context.out, arguments.variables, calc);
  }
  if (arguments.pathRecords) PrintPathRecords(context.out, run.Paths());
  if (!arguments.picture.empty()) DrawPicture(run, data, arguments, ui);
  WritePathFiles(arguments, run.Controller().PathOutputs());
  if (!WriteDrawingFiles(run, arguments, ui)) return kExitFailure;
  return RunExitStatus(controller.LastEnd());
}

}  // namespace osmet::cli
