#pragma once
// The one way Qt calls into the core. Every slot, timer and event handler
// that runs core code runs it through GuardCore: a core error, a silent
// abort or any other exception ends there, an error shown in an error box,
// and never crosses the Qt event loop.

#include <functional>

#include "base/ui.h"

namespace osmet {

// Runs `action`; false when an exception stopped it (an error has been
// shown through `ui`; a silent abort shows nothing).
bool GuardCore(Ui& ui, const std::function<void()>& action);

}  // namespace osmet
