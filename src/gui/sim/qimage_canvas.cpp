/*
 * Draws the simulation's shapes into a QImage by two routes that share the image. One-pixel lines
 * are written straight into the pixel buffer by RasterLine. Wide lines, ellipses and arcs go
 * through a QPainter kept open on the same image for the canvas's whole life. ApplyPen and
 * ApplyBrush copy the canvas pen and brush into the painter only when they differ from what was
 * last applied. Segment carries the dash pattern's phase from one line to the next while the lines
 * join end to start with the same pen, and SetPixel and Fill write pixels directly without regard
 * to the pen.
 */
#include "gui/sim/qimage_canvas.h"

#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace osmet {

namespace {

// Swaps the low and high bytes, since QColor::fromRgb reads red from bits 16 to 23; 0x0000FF
// becomes 0xFF0000.
std::uint32_t ToRgb(Colour colour) { return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF); }

QColor ToQColor(Colour colour) { return QColor::fromRgb(ToRgb(colour)); }

// On and off runs of the pen styles, in pixels.
constexpr int kDash[] = {18, 6};
constexpr int kDot[] = {3, 3};
constexpr int kDashDot[] = {9, 6, 3, 6};
constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

// Solid and Clear have no pattern, and the empty span means a solid line both to RasterLine and to
// ApplyPen.
std::span<const int> PatternOf(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return kDash;
    case PenStyle::Dot:
      return kDot;
    case PenStyle::DashDot:
      return kDashDot;
    case PenStyle::DashDotDot:
      return kDashDotDot;
    case PenStyle::Solid:
    case PenStyle::Clear:
      break;
  }
  return {};
}

// Wide segments this far outside the image are clipped before they reach
// the paint engine, whose fixed-point coordinates cover less than int.
constexpr int kNearRange = 1 << 14;
// Width of the band kept around the image when a far segment is clipped, so the cut ends lie
// outside the visible pixels.
constexpr double kClipMargin = 16;

// True when the point lies within kNearRange pixels of the image on every side.
bool NearImage(PixelPoint p, const QImage& image) {
  return p.x >= -kNearRange && p.y >= -kNearRange && p.x <= image.width() + kNearRange &&
         p.y <= image.height() + kNearRange;
}

// Liang-Barsky clipping of the segment a-b to the rectangle; false when
// nothing of it lies inside.
bool ClipSegment(double& ax, double& ay, double& bx, double& by, double left, double top, double right, double bottom) {
  // Clipping works with the parameter t running from 0 at a to 1 at b.
  const double dx = bx - ax;
  const double dy = by - ay;
  double t0 = 0;
  double t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {ax - left, right - ax, ay - top, bottom - ay};
  for (int i = 0; i < 4; ++i) {
    // A zero p means the segment runs parallel to that edge, and it is kept only if it lies on the
    // inner side.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // Entering edges (p < 0) raise t0 and leaving edges lower t1. Example: a = (-100, 0) and b =
    // (100, 0) against a left edge of -16 give t = -84 / -200 = 0.42, so ax becomes -16.
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // The start is saved because ax and ay are overwritten before bx and by are computed from it.
  const double startX = ax;
  const double startY = ay;
  ax = startX + t0 * dx;
  ay = startY + t0 * dy;
  bx = startX + t1 * dx;
  by = startY + t1 * dy;
  return true;
}

// Angle of a point seen from the rectangle's centre (given doubled so that
// it stays whole), degrees counter-clockwise on the screen.
double AngleDegrees(int centreX2, int centreY2, int x, int y) {
  // y is flipped because screen rows grow downward. Example: a doubled centre of (20, 20) and the
  // point (10, 0) give dx 0 and dy 20, hence 90 degrees.
  const double dx = 2.0 * x - centreX2;
  const double dy = centreY2 - 2.0 * y;
  // The centre itself has no direction and counts as 0 degrees.
  if (dx == 0 && dy == 0) return 0;
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

// Only formats with 32-bit 0xAARRGGBB pixels are used as they are; any other format replaces the
// caller's image with an RGB32 copy.
QImage& InRgb32(QImage& image) {
  const QImage::Format format = image.format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  return image;
}

}  // namespace

// Members are initialised in declaration order: the image is converted before its bits are taken
// for target_, and the painter opens on it last.
QImageCanvas::QImageCanvas(QImage& image)
    : image_(InRgb32(image)),
      target_{reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4, image_.width(),
              image_.height()},
      painter_(&image_) {
  // Drawing is aliased, so wide lines and ellipses paint whole pixels like the one-pixel lines do.
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QImageCanvas::ApplyPen() {
  // Compares the whole pen with the last one applied; the flag covers the first call, before any
  // pen has been applied.
  if (penApplied_ && appliedPen_ == Pen()) return;
  const CanvasPen& pen = Pen();
  if (pen.style == PenStyle::Clear) {
    painter_.setPen(Qt::NoPen);
  } else {
    QPen qpen(ToQColor(pen.colour));
    // A pen of width 0 or 1 becomes Qt's cosmetic one-pixel pen with flat caps; wider pens get
    // round caps and joins.
    if (pen.width <= 1) {
      qpen.setWidth(0);
      qpen.setCosmetic(true);
      qpen.setCapStyle(Qt::FlatCap);
    } else {
      qpen.setWidth(pen.width);
      qpen.setCapStyle(Qt::RoundCap);
      qpen.setJoinStyle(Qt::RoundJoin);
    }
    const std::span<const int> pattern = PatternOf(pen.style);
    if (!pattern.empty()) qpen.setDashPattern(QList<qreal>(pattern.begin(), pattern.end()));
    painter_.setPen(qpen);
  }
  // Exclusive-or uses Qt's raster operation, and every other mode paints over what is there.
  painter_.setCompositionMode(pen.mode == PenMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                                       : QPainter::CompositionMode_SourceOver);
  appliedPen_ = pen;
  penApplied_ = true;
}

void QImageCanvas::ApplyBrush() {
  if (brushApplied_ && appliedBrush_ == Brush()) return;
  const CanvasBrush& brush = Brush();
  if (brush.style == BrushStyle::Clear) {
    painter_.setBrush(Qt::NoBrush);
  } else {
    // Any brush style other than Clear fills solid in the brush colour.
    painter_.setBrush(ToQColor(brush.colour));
  }
  appliedBrush_ = brush;
  brushApplied_ = true;
}

void QImageCanvas::Segment(PixelPoint from, PixelPoint to) {
  const CanvasPen& pen = Pen();
  if (pen.style == PenStyle::Clear) return;
  // Only one-pixel pens go through RasterLine; wider pens go through the painter.
  if (pen.width > 1) {
    PaintWideSegment(from, to);
    return;
  }
  // Example: in the polyline (0,0), (10,0), (10,5) the second segment starts at the first one's
  // end with the same pen, so it continues the pattern at phase 10. A segment that starts
  // elsewhere or uses another pen restarts at 0.
  if (from != phaseEnd_ || pen != phasePen_) phase_ = 0;
  RasterLine(target_, {ToRgb(pen.colour), pen.mode == PenMode::Xor, PatternOf(pen.style)}, from, to, phase_);
  phaseEnd_ = to;
  phasePen_ = pen;
}

void QImageCanvas::PaintWideSegment(PixelPoint from, PixelPoint to) {
  ApplyPen();
  // A segment with both ends near the image is drawn unchanged.
  if (NearImage(from, image_) && NearImage(to, image_)) {
    painter_.drawLine(from.x, from.y, to.x, to.y);
    return;
  }
  double ax = from.x;
  double ay = from.y;
  double bx = to.x;
  double by = to.y;
  // A segment that misses the enlarged rectangle draws nothing.
  if (!ClipSegment(ax, ay, bx, by, -kClipMargin, -kClipMargin, image_.width() + kClipMargin,
                   image_.height() + kClipMargin)) {
    return;
  }
  // The clipped ends are rounded to whole pixels.
  painter_.drawLine(static_cast<int>(std::lround(ax)), static_cast<int>(std::lround(ay)),
                    static_cast<int>(std::lround(bx)), static_cast<int>(std::lround(by)));
}

void QImageCanvas::DrawLine(PixelPoint from, PixelPoint to) { Segment(from, to); }

void QImageCanvas::Polyline(std::span<const PixelPoint> points) {
  // Fewer than two points draw nothing. Each point after the first ends one segment and starts the
  // next, so on the raster path the shared point is painted once.
  for (std::size_t i = 1; i < points.size(); ++i) Segment(points[i - 1], points[i]);
}

void QImageCanvas::Ellipse(int left, int top, int right, int bottom) {
  ApplyPen();
  ApplyBrush();
  // The box is right - left - 1 wide, so left 10 and right 20 give a width of 9.
  painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QImageCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  if (Pen().style == PenStyle::Clear) return;
  ApplyPen();
  // Doubled centre: left 0 and right 21 give 20, which is a centre at 10.
  const int centreX2 = left + right - 1;
  const int centreY2 = top + bottom - 1;
  const double start = AngleDegrees(centreX2, centreY2, startX, startY);
  double span = AngleDegrees(centreX2, centreY2, endX, endY) - start;
  // Example: a start of 90 and an end of 0 give -90, hence 270 degrees counter-clockwise; an equal
  // start and end give a full circle.
  if (span <= 0) span += 360;
  // drawArc takes its angles in sixteenths of a degree.
  painter_.drawArc(QRect(left, top, right - left - 1, bottom - top - 1), static_cast<int>(std::lround(start * 16)),
                   static_cast<int>(std::lround(span * 16)));
}

void QImageCanvas::SetPixel(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  // Alpha is forced to opaque, and the write bypasses the painter, pen and mode.
  target_.pixels[y * target_.stride + x] = ToRgb(colour) | 0xFF000000u;
}

void QImageCanvas::Fill(Colour colour) {
  // Each row is filled only up to the width, leaving any padding past it in the stride alone.
  const std::uint32_t pixel = ToRgb(colour) | 0xFF000000u;
  for (int y = 0; y < target_.height; ++y) {
    std::uint32_t* row = target_.pixels + y * target_.stride;
    std::fill(row, row + target_.width, pixel);
  }
}

}  // namespace osmet
