/*
 * Sets up and drives a run without a window. The constructor loads the offset data, opens the
 * document with console messages held, sets the view and points path output at the scratch folder.
 * Run shows the chosen program, rewinds, applies the switches and steps the run headlessly.
 * SwitchesOf combines the options with the command-line flags.
 */
#include "cli/run_session.h"

#include "base/errors.h"
#include "base/posix_file.h"
#include "base/program_folder.h"
#include "sim/view_select.h"

namespace osmet::cli {
namespace {

void OpenDocument(const std::string& path, NcDocument& document, ConsoleUi& ui) {
  try {
    // Reading the size first turns an unreadable path into a plain usage error before the document
    // tries to open it.
    PosixFile(path, PosixFile::Access::Read).Size();
  } catch (const IoError&) {
    throw UsageError("cannot read " + path);
  }
  // Messages from opening are held, so a failure is reported once, as the usage error carrying the
  // last held error's text; on success the held lines are printed.
  ui.Hold();
  const bool opened = document.OpenDocument(path);
  if (!opened) throw UsageError(path + ": " + ui.LastHeldError());
  ui.Release();
}

}  // namespace

HeadlessRun::HeadlessRun(RunArguments& arguments, ConsoleUi& ui, const RunScratchFolder& scratch)
    : bench_(ProgramFolder(), arguments.op, ui, scratch.Path()) {
  if (!arguments.dataFile.empty()) bench_.Bench().Offsets().Load(arguments.dataFile);
  OpenDocument(arguments.document, bench_.Document(), ui);
  ViewState& view = bench_.Drawing().View;
  view.AreaWidth = arguments.width;
  view.AreaHeight = arguments.height;
  // arguments.view is used when it is set; otherwise the view follows the BView option.
  SetView(view, bench_.Run().Fields(), arguments.view.value_or(ViewOfOption(arguments.op.Options().BView())));
  // The end of the program saves the paths that are on into their folder;
  // the command writes them to the files it was given.
  bench_.Run().PathOutputs().SetFolder(scratch.Path());
}

bool HeadlessRun::Run(std::size_t program, const RunSwitches& switches, std::uint64_t maxBlocks) {
  RunController& controller = bench_.Run();
  // Rewind is tried only when the program could be shown; if either step fails, the method returns
  // before any switch is set.
  if (!bench_.Document().ShowProgram(program) || !controller.Rewind(RewindKind::ShownProgram)) return false;
  controller.SetSwitches(switches);
  controller.Run();
  controller.RunHeadless(maxBlocks);
  return true;
}

RunSwitches SwitchesOf(const RunArguments& arguments) {
  const OptionsBlock& options = arguments.op.Options();
  RunSwitches switches;
  // A switch is on when either the option or the flag turns it on, so a flag can turn a switch on
  // but not off.
  switches.OpStop = options.OP_Stop() || arguments.optionalStop;
  switches.OpSkip = options.OP_Skip() || arguments.blockSkip;
  switches.StPath = !arguments.straightPath.empty();
  switches.DncPath = !arguments.dncPath.empty();
  switches.ResultMode = options.ResultMode();
  return switches;
}

}  // namespace osmet::cli
