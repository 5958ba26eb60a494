/*
 * Finds the table entry for the current plane view and converts the mouse pixel into work
 * coordinates for the view's two axes. Each value is formatted like "%12.3f". A view that has no
 * entry, such as 3-D or lathe, yields nullopt.
 */
#include "sim/coordinate_text.h"

#include <cstddef>

#include "base/numbers.h"

namespace osmet {

namespace {

constexpr int kFieldWidth = 12;
constexpr int kDecimals = 3;

// The axes a plane view shows, horizontal then vertical, with their letters.
struct PlaneAxes {
  ViewKind view;
  std::size_t horizontal;
  std::size_t vertical;
  char horizontalLetter;
  char verticalLetter;
};

constexpr PlaneAxes kPlaneAxes[] = {
    {ViewKind::XY, 0, 1, 'X', 'Y'},
    {ViewKind::YZ, 1, 2, 'Y', 'Z'},
    {ViewKind::XZ, 0, 2, 'X', 'Z'},
};

// "%12.3f": right-aligned in 12 characters, wider when the number needs it.
std::string Field(Real value) {
  std::string text = NumberText(kDecimals, value);
  // Only padded, never truncated, so a wide number pushes the second field to the right.
  if (text.size() < kFieldWidth) text.insert(0, kFieldWidth - text.size(), ' ');
  return text;
}

}  // namespace

std::optional<std::string> CoordinateText(const ViewState& view, PixelPoint mouse, const Vec3& g92Shift,
                                          const Vec3& workOffset) {
  for (const PlaneAxes& axes : kPlaneAxes) {
    if (axes.view != view.View) continue;
    const Real across = static_cast<Real>(mouse.x) - view.OriginX();
    // Reversed because pixel y grows downward, while the vertical axis grows upward.
    const Real up = static_cast<Real>(view.OriginY()) - mouse.y;
    const auto value = [&](Real offset, std::size_t axis) {
      // Example: at scale 2 px per unit, a mouse 100 px right of the origin, ViewCentre 10, G92
      // shift 0 and work offset 5 gives 100/2 + 10 + 0 - 5 = 55.
      return offset / view.Scale + view.ViewCentre[axis] + g92Shift[axis] - workOffset[axis];
    };
    return axes.horizontalLetter + Field(value(across, axes.horizontal)) + ' ' + axes.verticalLetter +
           Field(value(up, axes.vertical));
  }
  return std::nullopt;
}

}  // namespace osmet
