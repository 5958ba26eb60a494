#pragma once
// The keys a run polls (Esc at each wait-timer tick, Tab at each display
// update), as the application's key tracker saw them last.

#include "gui/base/key_state.h"
#include "run/run_ports.h"

namespace osmet {

class QtKeyState final : public KeyState {
 public:
  explicit QtKeyState(const KeyStateTracker& keys) : keys_(keys) {}

  bool EscDown() const override { return keys_.EscHeld(); }
  bool TabDown() const override { return keys_.TabHeld(); }

 private:
  const KeyStateTracker& keys_;
};

}  // namespace osmet
