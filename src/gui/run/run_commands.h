#pragma once
// The run's commands of the run and switch menus: Rewind, Run, Trace, Step,
// Run to cursor, Stop, the five switches, the three speeds and the saving of
// the straight and DNC paths, over the window's run.

namespace osmet {

class CommandActions;
class CommandRegistry;
class WindowRun;

class RunCommands {
 public:
  RunCommands(WindowRun& run, CommandActions& commands) : run_(run), commands_(commands) {}

  void Register(CommandRegistry& registry);

  // The switches from the check marks of their items: the run takes them,
  // and the path items are enabled for the paths that are on.
  void ApplySwitches();
  // The speed in use is the one checked when the drawing menu opens.
  void SyncSpeedChecks();

 private:
  WindowRun& run_;
  CommandActions& commands_;
};

}  // namespace osmet
