/*
 * Draws each live move by projecting its scaled view coordinates to a pixel and letting the tool
 * mark draw the line there.
 */
#include "sim/render_live.h"

#include "sim/projection.h"

namespace osmet {

void LiveDrawing::SetLinePen(Colour colour, MoveLineStyle style) {
  canvas_.SetPen({colour, 1, style == MoveLineStyle::Dotted ? PenStyle::Dot : PenStyle::Solid, PenMode::Copy});
}

void LiveDrawing::LineTo(const Vec3& view, bool withMark) {
  const Real scale = view_.Scale;
  const PixelPoint to = Projection(view_).PixelOf({view.x * scale, view.y * scale, view.z * scale});
  mark_.LineWithMark(canvas_, to.x, to.y, withMark, background_);
}

}  // namespace osmet
