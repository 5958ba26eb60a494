#pragma once
// Canvases that record what is drawn on them as a list of commands, each
// with the pen and brush in effect, so that the drawing can be inspected (in
// tests) or replayed later onto another canvas (a printer).

#include <vector>

#include "options/field_codec.h"
#include "sim/canvas.h"

namespace osmet {

enum class CanvasOp : std::uint8_t { Line, Polyline, Ellipse, Arc, Pixel, Fill };

struct CanvasCommand {
  CanvasOp op = CanvasOp::Line;
  CanvasPen pen;
  CanvasBrush brush;
  // Line: from, to. Polyline: every point. Ellipse: (left, top), (right,
  // bottom). Arc: (left, top), (right, bottom), start ray point, end ray
  // point. Pixel: the pixel. Fill: none.
  std::vector<PixelPoint> points;
  Colour pixelColour = 0;  // Pixel and Fill
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int width, int height) : width_(width), height_(height) {}

  void Polyline(std::span<const PixelPoint> points) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
  void SetPixel(int x, int y, Colour colour) override;
  void Fill(Colour colour) override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }

  const std::vector<CanvasCommand>& Commands() const { return commands_; }
  // Draws the recorded commands, in order, onto another canvas.
  void ReplayOnto(Canvas& target) const;

 protected:
  void DrawLine(PixelPoint from, PixelPoint to) override;
  // The pen as it is recorded: the pen in effect, unless a kind of canvas
  // has its own rule for pens.
  virtual CanvasPen RecordedPen() const { return Pen(); }

 private:
  void Record(CanvasOp op, std::vector<PixelPoint> points, Colour pixelColour = 0);

  int width_;
  int height_;
  std::vector<CanvasCommand> commands_;
};

// The picture canvas of printing: a recording whose pens follow the picture
// pen rule (every colour black in monochrome printing, white black
// otherwise); single pixels keep their colour.
class PictureCanvas : public RecordingCanvas {
 public:
  // width x height is the picture's clipping rectangle (for a picture
  // without a set size, the size of the screen).
  PictureCanvas(int width, int height, bool monochrome) : RecordingCanvas(width, height), monochrome_(monochrome) {}

  bool IsPicture() const override { return true; }
  bool Monochrome() const { return monochrome_; }

 protected:
  CanvasPen RecordedPen() const override;

 private:
  bool monochrome_;
};

}  // namespace osmet
