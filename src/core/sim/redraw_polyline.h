#pragma once
// The polyline buffer of a redraw: consecutive points of one colour and one
// line style are joined into a single polyline of at most 8191 points.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "options/field_codec.h"
#include "sim/canvas.h"

namespace osmet {

class PolylineBatcher {
 public:
  static constexpr std::size_t kMaxPoints = 8191;

  // Sets the pen's width 1 and mix mode copy; the batch starts at `first`.
  PolylineBatcher(Canvas& canvas, Colour background, PixelPoint first);

  // AddPoint: a point of a record of the given colour and kind. The buffer
  // is drawn and restarted at its last point when the colour or the style
  // changes, or when it is full. The style is invisible for the background
  // colour, dotted for a rapid (kind 0) and solid otherwise.
  void AddPoint(PixelPoint point, Colour colour, std::int32_t kind);
  // Draws what is buffered and moves the pen to the last point, which
  // starts the next batch.
  void Flush();

  PixelPoint LastPoint() const { return points_.back(); }

 private:
  void DrawBuffered();

  Canvas& canvas_;
  Colour background_;
  std::vector<PixelPoint> points_;
  bool penChosen_ = false;
  Colour colour_ = 0;  // the records' own colour, before any picture pen rule
  PenStyle style_ = PenStyle::Solid;
};

}  // namespace osmet
