// Display suppression while a run passes blocks quickly: Tab held
// (fast-forward with 1 ms steps), a library program, fast drawing mode, a
// run-to target. The drawing itself is never suppressed.
#include "run/run_controller.h"

namespace osmet {

bool RunController::DisplaySuppressedNow() {
  const bool tabDown = ports_.Keys.TabDown();
  if (tabDown != tabWasDown_) {
    // Tab pressed: 1 ms steps; released: the speed's own interval again.
    waitInterval_ = tabDown ? 1 : WaitInterval();
    tabWasDown_ = tabDown;
  }
  state_.Flags.FastForward = tabDown;
  ports_.View.SetHighlightRepaint(!PassingQuickly());
  return DisplaysSuppressed();
}

bool RunController::PassingQuickly() const {
  return state_.Flags.FastForward || (continuousRun_ && switches_.ResultMode) || state_.Flags.RunToTargetMode;
}

bool RunController::DisplaysSuppressed() const { return PassingQuickly() || state_.Flags.DisplaySuppressed; }

void RunController::ScrollCaretToSecondRow() {
  const std::size_t row = CaretRow();
  ports_.Editor.SetTopRow(row > 0 ? row - 1 : 0);
}

int RunController::WaitInterval() const {
  const OptionsBlock& options = ports_.Ops.Options();
  switch (speed_) {
    case DrawSpeed::High:
      return options.WaitHigh();
    case DrawSpeed::Mid:
      return options.WaitMid();
    case DrawSpeed::Low:
      return options.WaitLow();
  }
  return options.WaitHigh();
}

}  // namespace osmet
