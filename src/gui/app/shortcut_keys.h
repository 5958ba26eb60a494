#pragma once
// Shortcuts of the command table (key codes with Shift, Ctrl and Alt) and
// Qt's key events.

#include <QKeyEvent>
#include <cstdint>
#include <optional>

#include "app/shortcut.h"

namespace osmet {

// The Qt key of a key code; 0 for a code without one.
int QtKeyOf(std::uint8_t key);

// The shortcut a key press is; nothing for a modifier key alone, a key that
// has no code, or a key held with a modifier other than Shift, Ctrl and Alt.
std::optional<Shortcut> ShortcutOfKeyEvent(const QKeyEvent& event);

}  // namespace osmet
