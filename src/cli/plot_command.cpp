// osmet plot: a plot file (".lpt", the saved drawing) checked and opened as
// the workbench opens it, its records counted (and listed with --path), its
// picture drawn by the drawing's own redraw (--png) and its DXF export
// written with the header "DXF.HED" of the program folder (--dxf).

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/messages.h"
#include "cli/commands.h"
#include "cli/dxf_export.h"
#include "cli/option_arguments.h"
#include "cli/run_arguments.h"
#include "cli/run_console_ui.h"
#include "cli/run_picture.h"
#include "cli/run_report.h"
#include "cli/run_scratch.h"
#include "options/value_text.h"
#include "sim/motion_tolerances.h"
#include "sim/plot_file.h"
#include "sim/render_marks.h"
#include "sim/tool_mark.h"
#include "sim/view_select.h"

namespace osmet::cli {
namespace {

// Name of the path store file inside the run scratch folder that RunPlot creates.
constexpr std::string_view kPathStore = "plot.$$$";

// An unset view falls back to the option BView when drawing. An empty picture or dxf name means
// that output is not made.
struct PlotArguments {
  std::string plotFile;
  TOsmetOp op;
  std::optional<ViewKind> view;
  int width = kDefaultAreaWidth;
  int height = kDefaultAreaHeight;
  bool listRecords = false;
  std::string picture;
  std::string dxf;
};

// Takes args by value, so the caller's list is untouched. The option arguments are removed first,
// and each remaining word is then a flag, a flag with its value, or the one plot file operand.
PlotArguments ReadPlotArguments(std::vector<std::string> args) {
  PlotArguments arguments;
  arguments.op = TakeOptionArguments(args);
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Consumes the next word as this flag's value by advancing i. When the flag is the last word,
    // it has no value, and that is a usage error.
    const auto value = [&]() -> const std::string& {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    // --lathe and --view both set the same field, so whichever comes later on the line decides the
    // view.
    if (arg == "--lathe") {
      arguments.view = ViewKind::Lathe;
    } else if (arg == "--view") {
      arguments.view = ParseView(value());
    } else if (arg == "--size") {
      std::tie(arguments.width, arguments.height) = ParseSize(value());
    } else if (arg == "--path") {
      arguments.listRecords = true;
    } else if (arg == "--png") {
      arguments.picture = value();
    } else if (arg == "--dxf") {
      // The name is checked for a .dxf ending here, before any file is read.
      arguments.dxf = DxfFileArgument(value());
    } else if (arg.starts_with("--")) {
      throw UsageError("unknown option " + arg + "\n" + UsageLine("plot"));
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 1) throw UsageError(UsageLine("plot"));
  arguments.plotFile = positional[0];
  return arguments;
}

// The drawing of the file in a store of its own, as opening it makes it.
class OpenedPlot {
 public:
  // The store is created on the scratch file, and loading the plot then fills both the store and
  // the extents.
  OpenedPlot(const PlotFile& plot, const std::string& storeFile) : store_(storeFile) {
    LoadPlotFile(plot, store_, extents_);
    // The drawing starts where it was started: at its first (start) record.
    PathStoreReader reader(store_);
    // Only the first record is read, and it becomes the start point that the picture and the DXF
    // export are drawn from.
    reader.Next(origin_);
  }

  PathStore& Store() { return store_; }
  DrawingExtents& Extents() { return extents_; }
  const PathRecord& Origin() const { return origin_; }

 private:
  PathStore store_;
  DrawingExtents extents_;
  PathRecord origin_;
};

void DrawPicture(OpenedPlot& plot, const PlotArguments& arguments, Ui& ui) {
  const OptionsBlock& options = arguments.op.Options();
  ViewState view;
  // An explicit --lathe or --view wins over the option BView.
  view.View = arguments.view.value_or(ViewOfOption(options.BView()));
  // The scene is given a copy, so the plot's own origin, which WriteDxf also uses, is not the
  // object handed to the drawing.
  PathRecord origin = plot.Origin();
  ToolMark mark;
  DrawingScene scene{plot.Store(), origin,  view,          plot.Extents(),
                     mark,         options, MarkSetting{}, MotionTolerances::FromOptions(options),
                     false};
  WritePathPicture(arguments.picture, arguments.width, arguments.height, scene, ui);
}

bool WriteDxf(OpenedPlot& plot, const PlotArguments& arguments, Ui& ui) {
  const OptionsBlock& options = arguments.op.Options();
  // The view is chosen the same way as in DrawPicture, so the DXF uses the lathe layout exactly
  // when the picture uses the lathe view.
  const ViewKind view = arguments.view.value_or(ViewOfOption(options.BView()));
  return WriteDxfExport(arguments.dxf, plot.Store(), plot.Extents(), plot.Origin(), view, options, ui);
}

}  // namespace

int RunPlot(Context& context) {
  const PlotArguments arguments = ReadPlotArguments(context.args);
  // An unreadable or invalid plot file prints the plot-file message and fails before any scratch
  // folder is made.
  const std::optional<PlotFile> plotFile = ReadPlotFile(arguments.plotFile);
  if (!plotFile) {
    context.err << "osmet plot: " << arguments.plotFile << ": " << MessageTextUtf8(MsgId::PlotFileInvalid) << '\n';
    return kExitFailure;
  }
  // The scratch folder is declared before the plot, so the plot's store is destroyed before the
  // folder that holds its file.
  const RunScratchFolder scratch;
  OpenedPlot plot(*plotFile, scratch.File(std::string(kPathStore)));
  // The count comes from the plot file as read, not from the store.
  context.out << "records: " << IntegerText(static_cast<std::int64_t>(plotFile->RecordCount())) << '\n';
  PrintExtents(context.out, plot.Extents());
  if (arguments.listRecords) PrintPathRecords(context.out, plot.Store());

  ConsoleUi ui(context.out);
  // The picture is drawn before the DXF is written. A failed DXF export therefore returns failure
  // after the summary and any picture are already out.
  if (!arguments.picture.empty()) DrawPicture(plot, arguments, ui);
  if (!arguments.dxf.empty() && !WriteDxf(plot, arguments, ui)) return kExitFailure;
  return kExitOk;
}

}  // namespace osmet::cli
