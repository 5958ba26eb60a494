#pragma once
// Waiting inside a run without freezing the application: the wait goes in
// short slices, processing messages between them, and ends early when the
// run is aborted.

#include <cstdint>
#include <optional>

#include "script/script_run.h"

namespace osmet::script {

// The longest single sleep of a wait, in milliseconds.
inline constexpr std::int64_t kWaitSliceMs = 10;

// Waits `milliseconds` (a negative count waits 0).
void WaitMilliseconds(ScriptRun& run, std::int64_t milliseconds);

// Processes messages until the paused flag is cleared or the run aborted.
void WaitWhilePaused(ScriptRun& run);

// Waits for a started program to end: its exit status, or nothing when the
// run was aborted first (the program is left running).
std::optional<std::int32_t> WaitForProcess(ScriptRun& run, ScriptProcess& process);

}  // namespace osmet::script
