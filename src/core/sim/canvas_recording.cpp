/*
 * Turns every drawing call into a CanvasCommand carrying the pen from RecordedPen and the brush in
 * effect, kept in call order. ReplayOnto sets the target's pen and brush before each command and
 * calls the matching primitive. PictureCanvas changes only the recorded pen colour, so the
 * recording already holds the printing colours when it is replayed.
 */
#include "sim/canvas_recording.h"

#include <utility>

#include "sim/colours_line.h"

namespace osmet {

void RecordingCanvas::Record(CanvasOp op, std::vector<PixelPoint> points, Colour pixelColour) {
  commands_.push_back({op, RecordedPen(), Brush(), std::move(points), pixelColour});
}

// Reached through Canvas::LineTo, so the pen position has already been taken as the start point.
void RecordingCanvas::DrawLine(PixelPoint from, PixelPoint to) { Record(CanvasOp::Line, {from, to}); }

void RecordingCanvas::Polyline(std::span<const PixelPoint> points) {
  Record(CanvasOp::Polyline, {points.begin(), points.end()});
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
  Record(CanvasOp::Ellipse, {{left, top}, {right, bottom}});
}

void RecordingCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  Record(CanvasOp::Arc, {{left, top}, {right, bottom}, {startX, startY}, {endX, endY}});
}

void RecordingCanvas::SetPixel(int x, int y, Colour colour) { Record(CanvasOp::Pixel, {{x, y}}, colour); }

void RecordingCanvas::Fill(Colour colour) { Record(CanvasOp::Fill, {}, colour); }

// Line commands are replayed as MoveTo then LineTo, so the target's pen position ends at the last
// line's end. Polyline leaves it unchanged.
void RecordingCanvas::ReplayOnto(Canvas& target) const {
  for (const CanvasCommand& command : commands_) {
    target.SetPen(command.pen);
    target.SetBrush(command.brush);
    const std::vector<PixelPoint>& p = command.points;
    switch (command.op) {
      case CanvasOp::Line:
        target.MoveTo(p[0].x, p[0].y);
        target.LineTo(p[1].x, p[1].y);
        break;
      case CanvasOp::Polyline:
        target.Polyline(p);
        break;
      case CanvasOp::Ellipse:
        target.Ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
        break;
      case CanvasOp::Arc:
        target.Arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
        break;
      case CanvasOp::Pixel:
        target.SetPixel(p[0].x, p[0].y, command.pixelColour);
        break;
      case CanvasOp::Fill:
        target.Fill(command.pixelColour);
        break;
    }
  }
}

// Only the pen colour is changed; width, style and mode stay. Pixel and Fill colours are stored
// separately, so they keep their own colour.
CanvasPen PictureCanvas::RecordedPen() const {
  CanvasPen pen = Pen();
  pen.colour = PicturePenColour(pen.colour, monochrome_);
  return pen;
}

}  // namespace osmet
