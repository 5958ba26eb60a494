/*
 * Turns the ruler vector into a pixel segment at the mouse by projecting it with the view.
 */
#include "sim/ruler.h"

#include <cmath>

#include "sim/projection.h"

namespace osmet {

PixelSegment RulerSegment(const ViewState& view, const RulerVector& ruler, PixelPoint mouse) {
  const Real factor = ruler.Dual ? view.Scale / 2 : view.Scale;
  const ScreenPoint s = Projection(view).Project(ruler.X_Vec * factor, ruler.Y_Vec * factor, ruler.Z_Vec * factor);
  const Real p = std::nearbyint(s.x);
  const Real q = std::nearbyint(s.y);
  // Pixel y grows downward, so q is subtracted; e.g. q = 10 at mouse y 100 gives y 90.
  const PixelPoint from{ClampedPixel(mouse.x + p), ClampedPixel(mouse.y - q)};
  if (!ruler.Dual) return {from, mouse};
  return {from, {ClampedPixel(mouse.x - p), ClampedPixel(mouse.y + q)}};
}

}  // namespace osmet
