#pragma once
// The view state of the drawing: which of the five views is shown, the two
// angles of the 3-D view, the scale, the machine point shown at the drawing
// origin, the region last fitted or zoomed to, and the size of the drawing
// area whose centre is the drawing origin.

#include <cstdint>

#include "base/real.h"
#include "base/vec3.h"

namespace osmet {

enum class ViewKind : std::int32_t { XY = 0, YZ = 1, XZ = 2, XYZ = 3, Lathe = 4 };

// Maxima and minima of X, Y, Z.
struct Box3 {
  Vec3 max;
  Vec3 min;
  Vec3 Midpoint() const { return {(max.x + min.x) / 2, (max.y + min.y) / 2, (max.z + min.z) / 2}; }
  friend bool operator==(const Box3&, const Box3&) = default;
};

struct ViewState {
  ViewKind View = ViewKind::XY;
  Real Tilt = 0;    // degrees, 3-D view only
  Real Turn = 0;    // degrees, 3-D view only
  Real Scale = 1;   // pixels per program unit
  Vec3 ViewCentre;  // machine coordinates shown at the origin
  Box3 ViewBox;     // the region last fitted or zoomed to
  int AreaWidth = 0;
  int AreaHeight = 0;

  // The drawing origin: half the width and half the height of the area.
  int OriginX() const { return AreaWidth / 2; }
  int OriginY() const { return AreaHeight / 2; }
  // The interpreter works as a milling machine unless the lathe view is shown.
  bool MillingMode() const { return View != ViewKind::Lathe; }
  // Zoom, fit and pan need an area at least 2 pixels wide and high.
  bool AreaUsable() const { return AreaWidth >= 2 && AreaHeight >= 2; }
};

}  // namespace osmet
