#pragma once
// SaveCanvasState / RestoreCanvasState as a scope: the marks change the pen
// and the brush for their own strokes and put them back, with the pen
// position, when they are done.

#include "sim/canvas.h"

namespace osmet {

class CanvasStateKeeper {
 public:
  explicit CanvasStateKeeper(Canvas& canvas)
      : canvas_(canvas), pen_(canvas.Pen()), brush_(canvas.Brush()), penPos_(canvas.PenPos()) {}
  ~CanvasStateKeeper() {
    canvas_.SetPen(pen_);
    canvas_.SetBrush(brush_);
    canvas_.MoveTo(penPos_.x, penPos_.y);
  }
  CanvasStateKeeper(const CanvasStateKeeper&) = delete;
  CanvasStateKeeper& operator=(const CanvasStateKeeper&) = delete;

 private:
  Canvas& canvas_;
  CanvasPen pen_;
  CanvasBrush brush_;
  PixelPoint penPos_;
};

}  // namespace osmet
