/*
 * Builds a Workbench over window-free ports, with the history path in the scratch folder. It
 * applies the given options and opens the scratch folder, then makes the document over a headless
 * editor on a scratch file. Last, it sets up run control over a silent drawing built from the
 * workbench's drawing view and extents.
 */
#include "app/headless_workbench.h"

#include "base/fixed_files.h"
#include "base/program_folder.h"

namespace osmet {

HeadlessWorkbench::HeadlessWorkbench(const std::string& programFolder, TOsmetOp op, Ui& ui,
                                     const std::string& scratchFolder)
    : bench_({programFolder, std::string(), JoinPath(scratchFolder, fixed_files::kHistory), std::string()}, ui) {
  bench_.Op() = std::move(op);
  bench_.ApplyOptions();
  bench_.OpenScratch(scratchFolder);
  editor_ = std::make_unique<HeadlessEditor>(CreateScratchFile(scratchFolder));
  bench_.MakeDocument({*editor_, ui, fileTimes_, events_});
  DrawingState& drawing = bench_.Drawing();
  motion_ = std::make_unique<SilentMotionDrawing>(drawing.View, drawing.Extents);
  bench_.MakeRun({ui, keys_, view_, *motion_});
}

}  // namespace osmet
