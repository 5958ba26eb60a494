#pragma once
// Canvas: the port through which the core draws. Every picture of the tool
// path — the live drawing area, the off-screen picture of a redraw and the
// printing picture — is drawn through it, so that one drawing semantics holds
// for all of them. The canvas keeps the pen, the brush and the pen position;
// the drawing primitives are implemented by each kind of canvas.
//
// Coordinates are whole pixels, x to the right and y downward. Lines follow
// the classic raster rule: a line from the pen position to (x, y) paints
// every pixel of the segment except its last one, and the pen moves there.

#include <cstdint>
#include <span>

#include "base/colour.h"

namespace osmet {

enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class PenMode : std::uint8_t { Copy, Xor };
enum class BrushStyle : std::uint8_t { Solid, Clear };

struct CanvasPen {
  Colour colour = 0;  // 0x00BBGGRR
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  friend bool operator==(const CanvasPen&, const CanvasPen&) = default;
};

struct CanvasBrush {
  Colour colour = 0x00FFFFFF;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const CanvasBrush&, const CanvasBrush&) = default;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  const CanvasPen& Pen() const { return pen_; }
  void SetPen(const CanvasPen& pen) { pen_ = pen; }
  void SetPenColour(Colour colour) { pen_.colour = colour; }
  void SetPenWidth(int width) { pen_.width = width; }
  void SetPenStyle(PenStyle style) { pen_.style = style; }
  void SetPenMode(PenMode mode) { pen_.mode = mode; }

  const CanvasBrush& Brush() const { return brush_; }
  void SetBrush(const CanvasBrush& brush) { brush_ = brush; }

  PixelPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  // Draws from the pen position to (x, y) with the pen; the pen moves there.
  void LineTo(int x, int y) {
    DrawLine(penPos_, {x, y});
    penPos_ = {x, y};
  }

  // Joined line segments through the points with the pen; the pen position
  // does not change.
  virtual void Polyline(std::span<const PixelPoint> points) = 0;
  // The ellipse inscribed in the rectangle left..right-1, top..bottom-1,
  // outlined with the pen and filled with the brush.
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // The part of the ellipse inscribed in the rectangle that runs
  // counter-clockwise from the ray through (startX, startY) to the ray
  // through (endX, endY), both rays from the rectangle's centre; equal rays
  // give the whole ellipse. Outlined with the pen, not filled.
  virtual void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) = 0;
  // One pixel in the given colour (the pen is not used).
  virtual void SetPixel(int x, int y, Colour colour) = 0;
  // The whole surface in one colour (the pen and the brush are not used).
  virtual void Fill(Colour colour) = 0;

  // The drawing surface in pixels (for a picture: the clipping rectangle).
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  // True for a printing picture: the picture pen rule applies to its lines
  // and the marks take their printing sizes.
  virtual bool IsPicture() const { return false; }

 protected:
  virtual void DrawLine(PixelPoint from, PixelPoint to) = 0;

 private:
  CanvasPen pen_;
  CanvasBrush brush_;
  PixelPoint penPos_;
};

}  // namespace osmet
