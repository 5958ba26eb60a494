#pragma once
// A run without a window: run control of a workbench without a window over
// the document of the command line, drawing into the path store without a
// picture, its messages going to the console.

#include <cstddef>
#include <cstdint>

#include "app/headless_workbench.h"
#include "cli/run_arguments.h"
#include "cli/run_console_ui.h"
#include "cli/run_scratch.h"

namespace osmet::cli {

class HeadlessRun {
 public:
  // The workbench takes the options of the arguments, the offsets of --dat
  // and the document; everything it writes goes to `scratch`. UsageError
  // when the document or the offset data cannot be read or the document
  // cannot be indexed.
  HeadlessRun(RunArguments& arguments, ConsoleUi& ui, const RunScratchFolder& scratch);

  // Shows program `program` (a program-list index), rewinds to it, sets the
  // switches and runs until the run comes to rest or `maxBlocks` blocks were
  // stepped. False when Rewind refused to start (it has said why).
  bool Run(std::size_t program, const RunSwitches& switches, std::uint64_t maxBlocks);

  Workbench& Bench() { return bench_.Bench(); }
  const NcDocument& Document() { return bench_.Document(); }
  RunController& Controller() { return bench_.Run(); }
  const RunController& Controller() const { return bench_.Run(); }
  DrawingState& Drawing() { return bench_.Drawing(); }
  PersistentStore& Offsets() { return bench_.Bench().Offsets(); }

 private:
  HeadlessWorkbench bench_;
};

// The switches of the run: the optional stop and block skip of the options
// (OP_Stop, OP_Skip), turned on by --optional-stop and --skip, the fast
// drawing mode of the option ResultMode, and the straight and DNC paths,
// on only when --straight-path or --dnc-path names a file for them (the
// start-up options ST_Path and Dnc_Path name none).
RunSwitches SwitchesOf(const RunArguments& arguments);

}  // namespace osmet::cli
