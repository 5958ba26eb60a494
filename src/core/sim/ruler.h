#pragma once
// The ruler ("物差し"): a vector in program units drawn from the mouse
// position, one way or both ways, at the scale and in the projection of
// the view.

#include "base/real.h"
#include "sim/canvas.h"
#include "sim/view_state.h"

namespace osmet {

// X_Vec, Y_Vec, Z_Vec and "双方向" of the ruler properties.
struct RulerVector {
  Real X_Vec = 0;
  Real Y_Vec = 0;
  Real Z_Vec = 0;
  bool Dual = false;
  friend bool operator==(const RulerVector&, const RulerVector&) = default;
};

struct PixelSegment {
  PixelPoint from;
  PixelPoint to;
  friend bool operator==(const PixelSegment&, const PixelSegment&) = default;
};

// The vector x scale (halved when two-way) projected to (p, q): from
// (mouse x + p, mouse y - q) to the mouse, or, two-way, to
// (mouse x - p, mouse y + q).
PixelSegment RulerSegment(const ViewState& view, const RulerVector& ruler, PixelPoint mouse);

}  // namespace osmet
