#pragma once
// The projection of drawing coordinates onto the drawing area for the five
// views, and the conversion to pixels.
//
// Drawing coordinates of a machine point P are (P - ViewCentre - G92Shift) x
// scale, X halved in the lathe view (X is programmed as a diameter). The
// projection turns them into screen coordinates (sx, sy), y upward; the pixel
// is (round(sx) + origin x, origin y - round(sy)) with halves rounded to even.

#include "base/real.h"
#include "base/vec3.h"
#include "sim/canvas.h"
#include "sim/motion_frame.h"
#include "sim/view_state.h"

namespace osmet {

struct ScreenPoint {
  Real x = 0;
  Real y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Pixel coordinates are kept within +-kPixelLimit so that a far point (a
// large scale, a point far from the view centre) never overflows an int;
// canvases clip what lies outside their surface.
inline constexpr int kPixelLimit = 1 << 28;

// round(value) with halves to even, clamped to +-kPixelLimit (NaN gives 0).
int ClampedPixel(Real value);

class Projection {
 public:
  // Captures the view, the angles of the 3-D view and the origin.
  explicit Projection(const ViewState& view);

  ScreenPoint Project(Real x, Real y, Real z) const;
  ScreenPoint Project(const Vec3& d) const { return Project(d.x, d.y, d.z); }
  // The pixel of a screen point: (round(sx) + origin x, origin y - round(sy)),
  // summed in floating point and clamped.
  PixelPoint ToPixel(ScreenPoint s) const;
  PixelPoint PixelOf(const Vec3& d) const { return ToPixel(Project(d)); }

  // sin(tilt + 30.0001 deg): how much a plane at right angles to the screen
  // is foreshortened in the 3-D view.
  Real SinTiltAngle() const { return sinF_; }

 private:
  ViewKind view_;
  Real cosE_ = 1;
  Real sinE_ = 0;
  Real cosF_ = 1;
  Real sinF_ = 0;
  int originX_;
  int originY_;
};

// Where the view coordinates of this view start.
ViewOrigin ViewOriginOf(const ViewState& view, const Vec3& g92Shift);
// (P - ViewCentre - G92Shift) x scale, X halved in the lathe view.
Vec3 DrawingCoordinates(const ViewState& view, const Vec3& machine, const Vec3& g92Shift);

// The angles of the 3-D view in radians: e = turn + 60.0001 deg and
// f = tilt + 30.0001 deg.
Real TurnAngleRadians(const ViewState& view);
Real TiltAngleRadians(const ViewState& view);

}  // namespace osmet
