#include "cli/run_session.h"

#include <string_view>

#include "sim/view_select.h"

namespace osmet::cli {
namespace {

constexpr std::string_view kPathStore = "paths.$$$";

ViewState InitialView(const RunArguments& arguments) {
  ViewState view;
  view.View = arguments.view.value_or(ViewOfOption(arguments.op.Options().BView()));
  view.AreaWidth = arguments.width;
  view.AreaHeight = arguments.height;
  return view;
}

}  // namespace

HeadlessRun::HeadlessRun(RunArguments& arguments, DocumentView& document, PersistentStore& data, Ui& ui,
                         const RunScratchFolder& scratch)
    : document_(document),
      paths_(scratch.File(std::string(kPathStore))),
      view_(InitialView(arguments)),
      motion_(view_, extents_),
      controller_({arguments.op, data, document, document, ui, keys_, runView_},
                  {paths_, motion_, extents_, redrawOrigin_, lineColours_, view_}) {
  SetView(view_, controller_.Fields(), view_.View);
  // The end of the program saves the paths that are on into their folder;
  // the command writes them to the files it was given.
  controller_.PathOutputs().SetFolder(scratch.Path());
}

bool HeadlessRun::Run(std::size_t program, const RunSwitches& switches, std::uint64_t maxBlocks) {
  if (!document_.ShowProgram(program) || !controller_.Rewind(RewindKind::ShownProgram)) return false;
  controller_.SetSwitches(switches);
  controller_.Run();
  controller_.RunHeadless(maxBlocks);
  return true;
}

RunSwitches SwitchesOf(const RunArguments& arguments) {
  const OptionsBlock& options = arguments.op.Options();
  RunSwitches switches;
  switches.OpStop = options.OP_Stop() || arguments.optionalStop;
  switches.OpSkip = options.OP_Skip() || arguments.blockSkip;
  switches.StPath = !arguments.straightPath.empty();
  switches.DncPath = !arguments.dncPath.empty();
  switches.ResultMode = options.ResultMode();
  return switches;
}

}  // namespace osmet::cli
