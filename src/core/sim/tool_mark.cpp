/*
 * Draws and erases the tool mark by exclusive-or and tracks in one flag whether it is on the
 * picture; a line that carries the mark erases it before moving the pen and redraws it afterwards.
 */
#include "sim/tool_mark.h"

namespace osmet {
namespace {

constexpr int kMarkHalfSize = 2;  // the ellipse bounded by (x - 2, y - 2) and (x + 2, y + 2)

}  // namespace

void ToolMark::Draw(Canvas& canvas, Colour background) {
  const CanvasPen kept = canvas.Pen();
  // Setting every colour bit makes the exclusive-or invert the pixels under the mark.
  canvas.SetPenColour(background | 0x00FFFFFFu);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.SetPenMode(PenMode::Xor);
  const CanvasBrush keptBrush = canvas.Brush();
  canvas.SetBrush({keptBrush.colour, BrushStyle::Clear});
  const PixelPoint at = canvas.PenPos();
  canvas.Ellipse(at.x - kMarkHalfSize, at.y - kMarkHalfSize, at.x + kMarkHalfSize, at.y + kMarkHalfSize);
  canvas.SetBrush(keptBrush);
  canvas.SetPenMode(PenMode::Copy);
  canvas.SetPenColour(kept.colour);
  canvas.SetPenStyle(kept.style);
  shown_ = true;
}

void ToolMark::Erase(Canvas& canvas, Colour background) {
  // Only a shown mark is redrawn, since a second draw on a clear spot would add a new mark.
  if (shown_) Draw(canvas, background);
  shown_ = false;
}

void ToolMark::LineWithMark(Canvas& canvas, int x, int y, bool withMark, Colour background) {
  if (withMark) Erase(canvas, background);
  if (canvas.Pen().colour == background) canvas.SetPenStyle(PenStyle::Clear);
  canvas.LineTo(x, y);
  if (withMark) Draw(canvas, background);
}

}  // namespace osmet
