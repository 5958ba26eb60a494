// The parts of a run in the window: the drawing, run control over the
// workbench, the mouse of the drawing, and what follows a run's steps.

#include "doc/nc_document.h"
#include "doc/scratch_files.h"
#include "gui/app/command_actions.h"
#include "gui/app/drawing_box.h"
#include "gui/app/drawing_file_commands.h"
#include "gui/app/drawing_input.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/editor_gate.h"
#include "gui/app/function_bar.h"
#include "gui/app/main_window.h"
#include "gui/editor/nc_editor.h"
#include "gui/run/window_run.h"
#include "run/path_output.h"

namespace osmet {

// Built in dependency order: the drawing panel comes first, since the file commands, the run and
// the drawing input hold it. The run comes next, because its controller supplies the path output
// folder, the fields and the state that the panel and the input attach to. It reads document_, so
// it runs after MakeDocument.
void OsmetMainWindow::MakeRunParts() {
  drawingPanel_ = std::make_unique<DrawingPanel>(*drawing_, bench_.Op(), ui_, bench_.Drawing());
  drawingFiles_ = std::make_unique<DrawingFileCommands>(*drawingPanel_, ui_, environment_.programFolder,
                                                        [this] { return document_->DocumentFolder(); });
  run_ = std::make_unique<WindowRun>(WindowRun::Parts{
      bench_,
      ui_,
      *keys_,
      {*editor_, *editorGate_, *commands_, *functionBar_, *drawingPanel_, [this] { RefreshStatusTexts(); },
       *bufferStrip_},
      *drawingPanel_,
      *drawing_,
      [this] { AfterRunSteps(); },
  });
  RunController& controller = run_->Controller();
  // An untitled document passes an empty name to PathOutputFolder.
  controller.PathOutputs().SetFolder(PathOutputFolder(
      bench_.Op().Options(), document_->IsUntitled() ? std::string() : document_->Name(), environment_.programFolder));
  drawingPanel_->AttachRun(controller.Fields(), controller.State(), bench_.Offsets());
  drawingInput_ = std::make_unique<DrawingInput>(
      DrawingInput::Parts{*drawing_, *drawingPanel_, *editor_, *editorGate_, controller.State(), ui_,
                          [this](const QPoint& at) { commands_->DrawingPopup()->popup(at); }});
  drawingInput_->ApplyOptions(bench_.Op().Options());
  drawingPanel_->SetDrawTuned(commands_->IsChecked("DrawTuned"));
}

// Called by the run after its steps; edit enabling is redone only when the gate's blocked state
// differs from editorHeld_.
void OsmetMainWindow::AfterRunSteps() {
  drawingPanel_->Refresh();
  drawingInput_->SetRunActive(run_->Going());
  if (editorGate_->Blocked() != editorHeld_) UpdateEditEnabling();
}

// Before the run parts exist the change is dropped; MakeRunParts then takes the folder from the
// options.
void OsmetMainWindow::PathOutputFolderChanged(const std::string& folder) {
  if (run_ != nullptr) run_->Controller().PathOutputs().SetFolder(folder);
}

const MachineState& OsmetMainWindow::ShownState() const {
  // A default state, so that the status bars have a state to read before run control exists.
  static const MachineState kBeforeRunControl;
  return run_ != nullptr ? run_->Controller().State() : kBeforeRunControl;
}

}  // namespace osmet
