#pragma once
// The tool mark: a small circle drawn in exclusive-or at the pen position,
// so that drawing it again erases it without redrawing the path; and
// LineWithMark, the line of a live move that carries the mark along.

#include "base/colour.h"
#include "sim/canvas.h"

namespace osmet {

class ToolMark {
 public:
  // A tool mark is on the current picture.
  bool Shown() const { return shown_; }
  // The picture was replaced (ClearDrawing, Redraw, RenderTo, Rewind): no
  // mark is on it any more.
  void Forget() { shown_ = false; }

  // DrawToolMark: exclusive-or the mark around the pen position, in the
  // background colour combined with white; the pen's colour and style are
  // kept. Drawing it twice erases it. Sets Shown.
  void Draw(Canvas& canvas, Colour background);
  // Erases the mark when it is shown.
  void Erase(Canvas& canvas, Colour background);

  // LineWithMark: with the mark, erases it (when shown) first; a pen in the
  // background colour becomes invisible; draws a line to (x, y); with the
  // mark, draws it at the new pen position.
  void LineWithMark(Canvas& canvas, int x, int y, bool withMark, Colour background);

 private:
  bool shown_ = false;
};

}  // namespace osmet
