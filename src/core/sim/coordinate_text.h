#pragma once
// The text of the coordinate window ("座標値"): the work coordinates under
// the mouse in the plane views.

#include <optional>
#include <string>

#include "base/vec3.h"
#include "sim/canvas.h"
#include "sim/view_state.h"

namespace osmet {

// For the mouse pixel: XY view "X%12.3f Y%12.3f", YZ view "Y%12.3f Z%12.3f",
// XZ view "X%12.3f Z%12.3f", each value (pixel offset from the origin, y
// upward) / scale + ViewCentre + G92Shift - WorkOffset of its axis. The 3-D
// and lathe views leave the text as it is (nullopt).
std::optional<std::string> CoordinateText(const ViewState& view, PixelPoint mouse, const Vec3& g92Shift,
                                          const Vec3& workOffset);

}  // namespace osmet
