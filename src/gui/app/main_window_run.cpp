// The run commands, the switches, the drawing speeds and the drawing
// commands, wired to run control and the drawing state.

#include <string_view>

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
#include "sim/run_totals.h"

namespace osmet {
namespace {

struct RunCommandItem {
  std::string_view item;
  void (RunController::*command)();
};

constexpr RunCommandItem kRunCommands[] = {
    {"DrawStart", &RunController::Run},
    {"DrawReStart", &RunController::RunFromTop},
    {"DrawStep", &RunController::StepOver},
    {"DrawTrace", &RunController::Trace},
    {"DrawToCursor", &RunController::RunToCursor},
    {"DrawTopToCursor", &RunController::RunFromTopToCursor},
    {"DrawStop", &RunController::Stop},
};

struct RewindItem {
  std::string_view item;
  RewindKind kind;
};

constexpr RewindItem kRewindItems[] = {
    {"DrawRewind", RewindKind::ShownProgram},
    {"DrawReWind2", RewindKind::DrawingProgram},
};

struct SwitchItem {
  std::string_view item;
  bool RunSwitches::*sw;
};

constexpr SwitchItem kSwitchItems[] = {
    {"Op_Stop", &RunSwitches::OpStop},   {"Op_Skip", &RunSwitches::OpSkip},        {"St_Path", &RunSwitches::StPath},
    {"DNC_Path", &RunSwitches::DncPath}, {"ResultMode", &RunSwitches::ResultMode},
};

struct SpeedItem {
  std::string_view item;
  DrawSpeed speed;
};

constexpr SpeedItem kSpeedItems[] = {
    {"SpeedHigh", DrawSpeed::High},
    {"SpeedMid", DrawSpeed::Mid},
    {"SpeedLow", DrawSpeed::Low},
};

// "切削(1)" .. "切削(6)": the tag is the line colour index.
constexpr std::string_view kLineColourItems[] = {"LineColor1", "LineColor2", "LineColor3",
                                                 "LineColor4", "LineColor5", "LineColor6"};

struct ArmItem {
  std::string_view item;
  InteractionCommand command;
};

constexpr ArmItem kArmItems[] = {
    {"ByougaMove", InteractionCommand::Move},
    {"ByougaZoomBox", InteractionCommand::ZoomBox},
    {"ByougaRotate", InteractionCommand::Rotate},
};

struct PanelItem {
  std::string_view item;
  void (DrawingPanel::*operation)();
};

constexpr PanelItem kPanelItems[] = {
    {"ByougaZoomUp", &DrawingPanel::ZoomUp},
    {"ByougaZoomDown", &DrawingPanel::ZoomDown},
    {"ByougaAutoScale", &DrawingPanel::Fit},
    {"ByougaRotateReset", &DrawingPanel::RotateReset},
};

}  // namespace

void OsmetMainWindow::RegisterRunCommands() {
  for (const RunCommandItem& entry : kRunCommands) {
    Handle(entry.item, [this, command = entry.command] { run_->Do(command); });
  }
  for (const RewindItem& entry : kRewindItems) {
    Handle(entry.item, [this, kind = entry.kind] { run_->Rewind(kind); });
  }
  for (const SwitchItem& entry : kSwitchItems) Handle(entry.item, [this] { ApplyRunSwitches(); });
  Handle("StpSave", [this] { run_->SavePaths({true, false}); });
  Handle("DncSave", [this] { run_->SavePaths({false, true}); });
  for (const SpeedItem& entry : kSpeedItems) {
    Handle(entry.item, [this, speed = entry.speed] { run_->SetSpeed(speed); });
  }
}

void OsmetMainWindow::RegisterDrawingCommands() {
  for (std::size_t n = 0; n < std::size(kLineColourItems); ++n) {
    Handle(kLineColourItems[n],
           [this, tag = static_cast<std::int32_t>(n + 1)] { drawingPanel_->ChooseLineColour(tag); });
  }
  for (const ArmItem& entry : kArmItems) {
    Handle(entry.item, [this, command = entry.command] { drawingInput_->Arm(command); });
  }
  for (const PanelItem& entry : kPanelItems) {
    Handle(entry.item, [this, operation = entry.operation] { ((*drawingPanel_).*operation)(); });
  }
  Handle("ByougaClear", [this] {
    drawingPanel_->Clear(run_->Controller().CurrentRecord());
    run_->RefreshBuffer();
  });
  Handle("BFileSave", [this] { drawingFiles_->Save(); });
  Handle("BOpen", [this] { drawingFiles_->Open(); });
  Handle("BFileReDraw", [this] { drawingFiles_->Reload(); });
  Handle("DrawTuned", [this] { drawingPanel_->SetDrawTuned(commands_->IsChecked("DrawTuned")); });
  Handle("ByougaTimeReset", [this] {
    ResetRunTimes(run_->Controller().State());
    RefreshStatusTexts();
  });
  Handle("ByougaLengthReset", [this] {
    ResetRunLengths(run_->Controller().State());
    RefreshStatusTexts();
  });
}

void OsmetMainWindow::UpdateDrawingFileItems() {
  if (drawingFiles_ == nullptr) return;
  SetCommandEnabled("BFileSave", drawingFiles_->CanSave());
  SetCommandEnabled("BFileReDraw", drawingFiles_->CanReload());
}

void OsmetMainWindow::MakeRunParts() {
  drawingPanel_ = std::make_unique<DrawingPanel>(*drawing_, bench_.Op(), ui_, bench_.Drawing());
  drawingFiles_ = std::make_unique<DrawingFileCommands>(*drawingPanel_, ui_, environment_.programFolder);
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
  controller.PathOutputs().SetFolder(PathOutputFolder(
      bench_.Op().Options(), document_->IsUntitled() ? std::string() : document_->Name(), environment_.programFolder));
  drawingPanel_->AttachRun(controller.Fields(), controller.State(), bench_.Offsets());
  drawingInput_ = std::make_unique<DrawingInput>(
      DrawingInput::Parts{*drawing_, *drawingPanel_, *editor_, *editorGate_, controller.State(), ui_,
                          [this](const QPoint& at) { commands_->DrawingPopup()->popup(at); }});
  drawingInput_->ApplyOptions(bench_.Op().Options());
  drawingPanel_->SetDrawTuned(commands_->IsChecked("DrawTuned"));
}

void OsmetMainWindow::AfterRunSteps() {
  drawingPanel_->Refresh();
  drawingInput_->SetRunActive(run_->Going());
  if (editorGate_->Blocked() != editorHeld_) UpdateEditEnabling();
}

void OsmetMainWindow::ApplyRunSwitches() {
  RunSwitches switches;
  for (const SwitchItem& entry : kSwitchItems) switches.*entry.sw = commands_->IsChecked(entry.item);
  run_->SetSwitches(switches);
  SetCommandEnabled("StpSave", switches.StPath);
  SetCommandEnabled("DncSave", switches.DncPath);
}

void OsmetMainWindow::PathOutputFolderChanged(const std::string& folder) {
  if (run_ != nullptr) run_->Controller().PathOutputs().SetFolder(folder);
}

void OsmetMainWindow::SyncDrawMenuChecks() {
  if (run_ == nullptr) return;
  for (const SpeedItem& entry : kSpeedItems) {
    if (entry.speed == run_->Controller().Speed()) commands_->SetChecked(entry.item, true);
  }
  const std::int32_t index = drawingPanel_->LineColourIndex();
  if (index >= 1 && index <= static_cast<std::int32_t>(std::size(kLineColourItems))) {
    commands_->SetChecked(kLineColourItems[static_cast<std::size_t>(index - 1)], true);
  }
}

const MachineState& OsmetMainWindow::ShownState() const {
  static const MachineState kBeforeRunControl;
  return run_ != nullptr ? run_->Controller().State() : kBeforeRunControl;
}

}  // namespace osmet
