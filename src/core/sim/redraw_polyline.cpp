#include "sim/redraw_polyline.h"

#include "options/colours.h"
#include "sim/path_record.h"

namespace osmet {

PolylineBatcher::PolylineBatcher(Canvas& canvas, Colour background, PixelPoint first)
    : canvas_(canvas), background_(background) {
  canvas_.SetPenWidth(1);
  canvas_.SetPenMode(PenMode::Copy);
  points_.reserve(kMaxPoints + 1);
  points_.push_back(first);
}

void PolylineBatcher::AddPoint(PixelPoint point, Colour colour, std::int32_t kind) {
  const PenStyle style = colour == background_       ? PenStyle::Clear
                         : kind == path_kind::kRapid ? PenStyle::Dot
                                                     : PenStyle::Solid;
  if (!penChosen_ || colour != colour_ || style != style_ || points_.size() >= kMaxPoints) {
    Flush();
    colour_ = colour;
    style_ = style;
    penChosen_ = true;
    canvas_.SetPenColour(colour);
    canvas_.SetPenStyle(style);
  }
  points_.push_back(point);
}

void PolylineBatcher::Flush() {
  DrawBuffered();
  const PixelPoint last = points_.back();
  canvas_.MoveTo(last.x, last.y);
  points_.clear();
  points_.push_back(last);
}

void PolylineBatcher::DrawBuffered() {
  // Black lines are not drawn (the test is on the records' own colour, so
  // that a monochrome picture, where every pen is black, still shows them);
  // lines in the background colour are invisible anyway.
  if (points_.size() > 1 && colour_ != colours::kBlack && style_ != PenStyle::Clear) canvas_.Polyline(points_);
}

}  // namespace osmet
