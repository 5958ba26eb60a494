#pragma once
// The drawing's commands: the view items and buttons, the line colours,
// zoom, move, rotate, fit and clear, the drawing files, the tuned drawing
// and the resets of the run totals, over the window's drawing and run.

#include <functional>

#include "sim/view_state.h"

namespace osmet {

class CommandActions;
class CommandRegistry;
class DrawingFileCommands;
class DrawingInput;
class DrawingPanel;
class MainToolBar;
class WindowRun;

class DrawingCommands {
 public:
  struct Parts {
    DrawingPanel& panel;
    DrawingInput& input;
    DrawingFileCommands& files;
    WindowRun& run;
    CommandActions& commands;
    MainToolBar& toolBar;
    // The status bars show the run totals anew.
    std::function<void()> refreshStatusBars;
  };

  explicit DrawingCommands(Parts parts) : parts_(std::move(parts)) {}

  void Register(CommandRegistry& registry);

  // One view: its item checked, its button down, the plane buttons hidden
  // in the lathe view, rotation only in the 3-D view, the drawing redrawn.
  void ShowView(ViewKind view);
  // The line colour in use is the one checked when the drawing menu opens.
  void SyncLineColourChecks();
  // "描画ﾃﾞｰﾀの保存" while there is a drawing, "描画ﾃﾞｰﾀ再読込" while its
  // file exists (when the file menu opens).
  void UpdateFileItems();

 private:
  Parts parts_;
};

}  // namespace osmet
