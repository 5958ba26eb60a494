#include "sim/projection.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace osmet {

namespace {

constexpr Real kDegree = std::numbers::pi_v<Real> / 180;
// The 3-D view is never exactly edge-on: these small offsets keep every axis
// visible at the angles 0.
constexpr Real kTurnBase = 60.0001L;
constexpr Real kTiltBase = 30.0001L;

}  // namespace

int ClampedPixel(Real value) {
  // Range first, then the conversion: llrint rounds halves to even in the
  // default rounding mode (and, unlike nearbyint, without saving the
  // floating-point environment, which matters at a million points a redraw).
  if (!(value >= -kPixelLimit)) return std::isnan(value) ? 0 : -kPixelLimit;
  if (value > kPixelLimit) return kPixelLimit;
  return static_cast<int>(std::llrint(value));
}

namespace {

int ClampedSum(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -kPixelLimit, kPixelLimit));
}

}  // namespace

Real TurnAngleRadians(const ViewState& view) { return (view.Turn + kTurnBase) * kDegree; }
Real TiltAngleRadians(const ViewState& view) { return (view.Tilt + kTiltBase) * kDegree; }

namespace {

// The cosine and sine of an angle, remembered for the last angle asked: a
// live run builds a projection for every line it draws, always at the same
// angles, and long-double sine and cosine cost more than the line.
struct CosSin {
  Real cos = 1;
  Real sin = 0;
};

CosSin CosSinOf(Real angle, Real& lastAngle, CosSin& last) {
  if (angle != lastAngle) {
    last = {std::cos(angle), std::sin(angle)};
    lastAngle = angle;
  }
  return last;
}

}  // namespace

Projection::Projection(const ViewState& view) : view_(view.View), originX_(view.OriginX()), originY_(view.OriginY()) {
  thread_local Real lastTurn = 0;
  thread_local Real lastTilt = 0;
  thread_local CosSin turn;
  thread_local CosSin tilt;
  const CosSin e = CosSinOf(TurnAngleRadians(view), lastTurn, turn);
  const CosSin f = CosSinOf(TiltAngleRadians(view), lastTilt, tilt);
  cosE_ = e.cos;
  sinE_ = e.sin;
  cosF_ = f.cos;
  sinF_ = f.sin;
}

ScreenPoint Projection::Project(Real x, Real y, Real z) const {
  switch (view_) {
    case ViewKind::XY:
      return {x, y};
    case ViewKind::YZ:
      return {y, z};
    case ViewKind::XZ:
      return {x, z};
    case ViewKind::Lathe:
      return {z, x};
    case ViewKind::XYZ:
      return {y * cosE_ + x * sinE_, z * cosF_ - (x * cosE_ - y * sinE_) * sinF_};
  }
  return {x, y};
}

PixelPoint Projection::ToPixel(ScreenPoint s) const {
  // Each part is rounded and clamped first, then the origin is added in 64
  // bits and the sum clamped again, so a far point can never overflow.
  return {ClampedSum(std::int64_t{ClampedPixel(s.x)} + originX_),
          ClampedSum(originY_ - std::int64_t{ClampedPixel(s.y)})};
}

ViewOrigin ViewOriginOf(const ViewState& view, const Vec3& g92Shift) {
  return {view.ViewCentre, g92Shift, view.View == ViewKind::Lathe};
}

Vec3 DrawingCoordinates(const ViewState& view, const Vec3& machine, const Vec3& g92Shift) {
  const Vec3 v = ToViewCoordinates(machine, ViewOriginOf(view, g92Shift));
  return {v.x * view.Scale, v.y * view.Scale, v.z * view.Scale};
}

}  // namespace osmet
