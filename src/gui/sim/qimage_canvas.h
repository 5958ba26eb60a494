#pragma once
// The Canvas of the drawing picture: draws into a QImage. One-pixel lines
// are rasterised here (raster_line.h) so that they follow the drawing's own
// rules exactly — the end point left out in drawing order, styles as on/off
// runs of pixels (dot: 3 on, 3 off) that run on from segment to segment,
// exact exclusive-or — and cost only the pixels they show. Wider pens,
// ellipses and arcs go through QPainter.

#include <QImage>
#include <QPainter>
#include <cstdint>
#include <vector>

#include "gui/sim/raster_line.h"
#include "sim/canvas.h"

namespace osmet {

class QImageCanvas : public Canvas {
 public:
  // Paints on the image for the lifetime of the canvas; the image must
  // outlive it. An image in another format is converted to RGB32 first.
  explicit QImageCanvas(QImage& image);
  QImageCanvas(const QImageCanvas&) = delete;
  QImageCanvas& operator=(const QImageCanvas&) = delete;

  void Polyline(std::span<const PixelPoint> points) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
  void SetPixel(int x, int y, Colour colour) override;
  void Fill(Colour colour) override;
  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }

 protected:
  void DrawLine(PixelPoint from, PixelPoint to) override;

 private:
  // One segment with the current pen.
  void Segment(PixelPoint from, PixelPoint to);
  // Brings the painter's pen, brush and composition mode in line with the
  // canvas state; cheap when nothing changed.
  void ApplyPen();
  void ApplyBrush();
  // A wide segment through QPainter, clipped first (in floating point) when
  // it reaches far outside the image.
  void PaintWideSegment(PixelPoint from, PixelPoint to);

  QImage& image_;
  RasterTarget target_;  // the image's pixels, taken once
  QPainter painter_;
  CanvasPen appliedPen_;
  CanvasBrush appliedBrush_;
  bool penApplied_ = false;
  bool brushApplied_ = false;
  // Where the pen style's pattern stands: it runs on while lines join end
  // to start with the same pen.
  std::int64_t phase_ = 0;
  PixelPoint phaseEnd_;
  CanvasPen phasePen_;
};

}  // namespace osmet
