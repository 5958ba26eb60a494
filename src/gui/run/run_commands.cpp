/*
 * Binds menu item names to the window's run through constant tables: run commands as RunController
 * member pointers, rewind kinds, switches as RunSwitches member pointers, and speeds. Register
 * adds one handler per row plus the two path-saving items. The switch table drives both
 * registration and ApplySwitches, so one new row both registers the item and reads its check mark
 * into the switches.
 */
#include "gui/run/run_commands.h"

#include <string_view>

#include "gui/app/command_actions.h"
#include "gui/app/command_registry.h"
#include "gui/run/window_run.h"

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

}  // namespace

void RunCommands::Register(CommandRegistry& registry) {
  for (const RunCommandItem& entry : kRunCommands) {
    // The member pointer is captured by value. Do calls it on the controller only when the
    // editor's text can be taken into the run.
    registry.Register(entry.item, [this, command = entry.command] { run_.Do(command); });
  }
  for (const RewindItem& entry : kRewindItems) {
    registry.Register(entry.item, [this, kind = entry.kind] { run_.Rewind(kind); });
  }
  // Every switch item has the same handler. It rereads all the check marks rather than flipping
  // one field.
  for (const SwitchItem& entry : kSwitchItems) registry.Register(entry.item, [this] { ApplySwitches(); });
  // The flag pair selects the straight path alone; the next line selects the DNC path alone.
  registry.Register("StpSave", [this] { run_.SavePaths({true, false}); });
  registry.Register("DncSave", [this] { run_.SavePaths({false, true}); });
  for (const SpeedItem& entry : kSpeedItems) {
    registry.Register(entry.item, [this, speed = entry.speed] { run_.SetSpeed(speed); });
  }
}

void RunCommands::ApplySwitches() {
  RunSwitches switches;
  // Each field is set through its member pointer. A RunSwitches field missing from the table keeps
  // its default.
  for (const SwitchItem& entry : kSwitchItems) switches.*entry.sw = commands_.IsChecked(entry.item);
  run_.SetSwitches(switches);
  commands_.SetEnabled("StpSave", switches.StPath);
  commands_.SetEnabled("DncSave", switches.DncPath);
}

void RunCommands::SyncSpeedChecks() {
  for (const SpeedItem& entry : kSpeedItems) {
    // Only the item matching the current speed is checked. The others are not unchecked here.
    if (entry.speed == run_.Controller().Speed()) commands_.SetChecked(entry.item, true);
  }
}

}  // namespace osmet
