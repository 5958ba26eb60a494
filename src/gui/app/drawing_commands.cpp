/*
 * Registers the drawing items by walking small local tables. Each table pairs an item name with
 * the view, line colour, interaction mode, panel member, file member or totals reset that it
 * triggers. The handlers reach the window only through the references in parts_, so those parts
 * must outlive the registry. ShowView, SyncLineColourChecks and UpdateFileItems keep the menu's
 * checks and enabled states in step with the panel and the files.
 */
#include "gui/app/drawing_commands.h"

#include <cstdint>
#include <string_view>

#include "gui/app/command_actions.h"
#include "gui/app/command_registry.h"
#include "gui/app/drawing_file_commands.h"
#include "gui/app/drawing_input.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/tool_bar.h"
#include "gui/run/window_run.h"
#include "sim/run_totals.h"
#include "sim/view_select.h"

namespace osmet {
namespace {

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

struct FileItem {
  std::string_view item;
  void (DrawingFileCommands::*operation)();
};

constexpr FileItem kFileItems[] = {
    {"BFileSave", &DrawingFileCommands::Save},
    {"BOpen", &DrawingFileCommands::Open},
    {"BFileReDraw", &DrawingFileCommands::Reload},
};

struct TotalsReset {
  std::string_view item;
  void (*reset)(MachineState&);
};

constexpr TotalsReset kTotalsResets[] = {
    {"ByougaTimeReset", &ResetRunTimes},
    {"ByougaLengthReset", &ResetRunLengths},
};

}  // namespace

void DrawingCommands::Register(CommandRegistry& registry) {
  for (const ViewItem& item : kViewItems) {
    registry.Register(item.menuItem, [this, view = item.view] { ShowView(view); });
  }
  for (std::size_t n = 0; n < std::size(kLineColourItems); ++n) {
    // Tags are 1-based: LineColor1, at index 0, gets tag 1.
    registry.Register(kLineColourItems[n],
                      [this, tag = static_cast<std::int32_t>(n + 1)] { parts_.panel.ChooseLineColour(tag); });
  }
  for (const ArmItem& entry : kArmItems) {
    registry.Register(entry.item, [this, command = entry.command] { parts_.input.Arm(command); });
  }
  for (const PanelItem& entry : kPanelItems) {
    registry.Register(entry.item, [this, operation = entry.operation] { (parts_.panel.*operation)(); });
  }
  for (const FileItem& entry : kFileItems) {
    registry.Register(entry.item, [this, operation = entry.operation] { (parts_.files.*operation)(); });
  }
  for (const TotalsReset& entry : kTotalsResets) {
    registry.Register(entry.item, [this, reset = entry.reset] {
      // The reset changes the controller's machine state directly, so the status bars are
      // refreshed afterwards to show the new totals.
      reset(parts_.run.Controller().State());
      parts_.refreshStatusBars();
    });
  }
  registry.Register("ByougaClear", [this] {
    // The panel is cleared with the current record, and then the run's buffer is shown anew.
    parts_.panel.Clear(parts_.run.Controller().CurrentRecord());
    parts_.run.RefreshBuffer();
  });
  // Passes the item's check mark, as it stands when the handler runs, to the panel.
  registry.Register("DrawTuned", [this] { parts_.panel.SetDrawTuned(parts_.commands.IsChecked("DrawTuned")); });
}

void DrawingCommands::ShowView(ViewKind view) {
  const ViewControls controls = ViewControlsOf(view);
  for (const ViewItem& item : kViewItems) {
    // Only the item matching controls.checkedItem is set checked. No item is unchecked here.
    if (item.view == controls.checkedItem) parts_.commands.SetChecked(item.menuItem, true);
  }
  parts_.toolBar.ShowView(controls);
  // Rotation is enabled only when the view's controls allow it.
  parts_.commands.SetEnabled("ByougaRotate", controls.rotateEnabled);
  parts_.panel.ShowView(view);
}

void DrawingCommands::SyncLineColourChecks() {
  const std::int32_t index = parts_.panel.LineColourIndex();
  // An index outside 1..6 leaves every check as it is. Index 3 checks LineColor3.
  if (index >= 1 && index <= static_cast<std::int32_t>(std::size(kLineColourItems))) {
    parts_.commands.SetChecked(kLineColourItems[static_cast<std::size_t>(index - 1)], true);
  }
}

void DrawingCommands::UpdateFileItems() {
  parts_.commands.SetEnabled("BFileSave", parts_.files.CanSave());
  parts_.commands.SetEnabled("BFileReDraw", parts_.files.CanReload());
}

}  // namespace osmet
