/*
 * Waits that keep the application responsive. The loops sleep through the platform port, call
 * ProcessMessages between sleeps and read the run's aborted and paused flags, so a command handled
 * while messages are processed can end any wait within one slice.
 */
#include "script/run_waits.h"

#include <algorithm>

namespace osmet::script {

void WaitMilliseconds(ScriptRun& run, std::int64_t milliseconds) {
  // Example: 25 ms sleeps 10, 10 and 5, with messages processed after each; abort is checked
  // before every slice.
  std::int64_t remaining = std::max<std::int64_t>(milliseconds, 0);
  while (remaining > 0 && !run.Flags().aborted) {
    const std::int64_t slice = std::min(remaining, kWaitSliceMs);
    run.Platform().Sleep(slice);
    remaining -= slice;
    run.Platform().ProcessMessages();
  }
}

void WaitWhilePaused(ScriptRun& run) {
  for (;;) {
    // Messages come first, so a resume or abort already queued ends the wait without sleeping.
    run.Platform().ProcessMessages();
    if (!run.Flags().paused || run.Flags().aborted) return;
    run.Platform().Sleep(kWaitSliceMs);
  }
}

std::optional<std::int32_t> WaitForProcess(ScriptRun& run, ScriptProcess& process) {
  // Short programs are seen to end quickly; long ones cost one poll a slice.
  std::int64_t delay = 1;
  for (;;) {
    if (const auto status = process.ExitStatus()) return status;
    run.Platform().ProcessMessages();
    if (run.Flags().aborted) return std::nullopt;
    run.Platform().Sleep(delay);
    // The delay doubles 1, 2, 4, 8 and then stays at 10 ms.
    delay = std::min(delay * 2, kWaitSliceMs);
  }
}

}  // namespace osmet::script
