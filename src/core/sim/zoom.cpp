/*
 * Changes a ViewState's scale, centre, view box and angles. ZoomToBox is the core: it maps a pixel
 * rectangle about the drawing origin to projected units, widens it to the area's shape and takes
 * the scale from its width. Fit gives it the projected corners of the path extents, Pan gives it
 * the whole area shifted, and Recentre, DragZoom and the rotations reach it through a pan by zero.
 */
#include "sim/zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/messages.h"
#include "base/numbers.h"
#include "sim/projection.h"

namespace osmet {

namespace {

constexpr Real kDefaultZoomScale = 1.5L;
constexpr Real kFitMargin = 0.9L;

void Tell(Ui& ui, MessageKind kind, MsgId id) { ui.ShowMessage(kind, MessageText(id), MessageButtons::Ok); }

// The rectangle in projected units: horizontal o..t, vertical u..v.
struct ProjectedRange {
  Real o, t, u, v;
};

// The view box of a projected rectangle, by the inverse of the view's
// projection; the axis a plane view does not show keeps its range.
bool SetViewBox(ViewState& view, const ProjectedRange& r, Ui& ui) {
  Box3& box = view.ViewBox;
  const auto setAxis = [&box](std::size_t axis, Real low, Real high) {
    box.min[axis] = low;
    box.max[axis] = high;
  };
  // Plane views copy the two ranges onto the axes they show; in the lathe view Z runs across and X
  // runs up.
  switch (view.View) {
    case ViewKind::XY:
      setAxis(0, r.o, r.t);
      setAxis(1, r.u, r.v);
      return true;
    case ViewKind::YZ:
      setAxis(1, r.o, r.t);
      setAxis(2, r.u, r.v);
      return true;
    case ViewKind::XZ:
      setAxis(0, r.o, r.t);
      setAxis(2, r.u, r.v);
      return true;
    case ViewKind::Lathe:
      setAxis(2, r.o, r.t);
      setAxis(0, r.u, r.v);
      return true;
    case ViewKind::XYZ: {
      // The rectangle's centre maps to the point with Z = 0.
      const Real e = TurnAngleRadians(view);
      const Real f = TiltAngleRadians(view);
      const Real s = (r.o + r.t) / 2;
      const Real t = (r.u + r.v) / 2;
      // X and Y of the centre are solved for Z = 0; the box collapses to that point in X and Y and
      // spans Z by zHalf either way.
      const Real x = std::cos(e) * (s * std::tan(e) - t / std::sin(f));
      const Real y = (s - x * std::sin(e)) / std::cos(e);
      const Real zHalf = std::fabs(r.t - r.o) / (2 * std::cos(e));
      setAxis(0, x, x);
      setAxis(1, y, y);
      setAxis(2, -zHalf, zHalf);
      return true;
    }
  }
  Tell(ui, MessageKind::Error, MsgId::ProgramBug);
  return false;
}

}  // namespace

Real EffectiveZoomScale(Real zoomScale) { return zoomScale <= 0 ? kDefaultZoomScale : zoomScale; }

// E.g. an 801 x 600 area gives integer origins 400 and 300, so the aspect is 0.75.
Real AreaAspect(const ViewState& view) { return static_cast<Real>(view.OriginY()) / view.OriginX(); }

void CentreOnViewBox(ViewState& view) { view.ViewCentre = view.ViewBox.Midpoint(); }

bool ZoomToBox(ViewState& view, const ZoomCorners& corners, Real aspect, Ui& ui) {
  if (!view.AreaUsable()) return false;
  const ScreenPoint centre = Projection(view).Project(view.ViewCentre);
  const bool lathe = view.View == ViewKind::Lathe;
  // Lathe vertical pixels count double; Fit halves its lathe height beforehand, so the two cancel.
  const Real a = lathe ? 2 : 1;
  const Real y1 = corners.y1 * a;
  const Real y2 = corners.y2 * a;

  // Pixels become projected units around the projected view centre; y2 gives u and y1 gives v, and
  // the pairs are swapped below if they come reversed.
  ProjectedRange r{corners.x1 / view.Scale + centre.x, corners.x2 / view.Scale + centre.x, y2 / view.Scale + centre.y,
                   y1 / view.Scale + centre.y};
  if (r.o > r.t) std::swap(r.o, r.t);
  if (r.u > r.v) std::swap(r.u, r.v);
  const Real width = r.t - r.o;
  const Real height = r.v - r.u;
  // Nothing changes only when both extents are zero or NaN; a line still zooms along its one
  // extent.
  if (!(width > 0) && !(height > 0)) return false;

  // Widen the rectangle to the area's shape.
  if (height / a <= width * aspect) {
    // A rectangle too flat for the area grows vertically, otherwise it grows horizontally; e.g.
    // width 10, height 2, a 1, aspect 0.75: 2 <= 7.5, so u..v becomes middle ± 3.75.
    const Real middle = (r.u + r.v) / 2;
    const Real half = width / 2 * aspect;
    r.u = middle - half;
    r.v = middle + half;
  } else {
    const Real middle = (r.o + r.t) / 2;
    const Real half = height / a / 2 / aspect;
    r.o = middle - half;
    r.t = middle + half;
  }

  // The width fills the whole area; e.g. origin x 400 and width 8 give 800 / 8 = 100 pixels per
  // unit.
  Real scale = 2 * view.OriginX() / (r.t - r.o);
  if (scale > kMaxScaleAccepted) {
    Tell(ui, MessageKind::Information, MsgId::ZoomTooLarge);
    scale = kMaxScale;
  }
  if (!SetViewBox(view, r, ui)) return false;
  view.Scale = scale;
  return true;
}

bool Fit(ViewState& view, const DrawingExtents& extents, Ui& ui) {
  if (!view.AreaUsable()) return false;
  if (extents.AxisEmpty(0) || extents.AxisEmpty(1) || extents.AxisEmpty(2)) {
    Tell(ui, MessageKind::Warning, MsgId::NoPathData);
    return false;
  }
  const Box3& path = extents.Path();
  view.ViewBox = path;
  view.ViewCentre = path.Midpoint();

  // The largest distances of the box's corners from its centre, projected.
  const Projection projection(view);
  const ScreenPoint centre = projection.Project(view.ViewCentre);
  Real c = 0;
  Real d = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 p{(corner & 1) ? path.max.x : path.min.x, (corner & 2) ? path.max.y : path.min.y,
                 (corner & 4) ? path.max.z : path.min.z};
    const ScreenPoint s = projection.Project(p);
    c = std::max(c, std::fabs(s.x - centre.x));
    d = std::max(d, std::fabs(s.y - centre.y));
  }
  if (view.View == ViewKind::Lathe) d /= 2;

  // The rectangle in pixels, at least one pixel each way from the centre.
  Real halfWidth = RoundHalfEven(c * view.Scale);
  Real halfHeight = RoundHalfEven(d * view.Scale);
  if (halfWidth == 0) halfWidth = 1;
  if (halfHeight == 0) halfHeight = 1;
  // The rectangle is symmetric about the origin, so the box stays on the path's centre; the margin
  // then shrinks the scale afterwards.
  if (!ZoomToBox(view, {-halfWidth, halfHeight, halfWidth, -halfHeight}, AreaAspect(view), ui)) return false;
  view.Scale *= kFitMargin;
  view.ViewCentre = path.Midpoint();
  return true;
}

bool Pan(ViewState& view, PixelPoint from, PixelPoint to, Ui& ui) {
  if (!view.AreaUsable()) return false;
  // dx runs against the mouse and dy with it, as pixel y grows downward; e.g. a drag 10 pixels
  // right shifts the rectangle 10 pixels left.
  const Real dx = static_cast<Real>(from.x) - to.x;
  const Real dy = static_cast<Real>(to.y) - from.y;
  const Real ox = view.OriginX();
  const Real oy = view.OriginY();
  // The rectangle is the whole area moved, so its widened width, and with it the scale, stay the
  // same unless the scale is above the accepted limit.
  if (!ZoomToBox(view, {-ox + dx, oy + dy, ox + dx, dy - oy}, AreaAspect(view), ui)) return false;
  CentreOnViewBox(view);
  return true;
}

bool Recentre(ViewState& view, Ui& ui) { return Pan(view, {0, 0}, {0, 0}, ui); }

bool ZoomUp(ViewState& view, Real zoomScale) {
  if (!view.AreaUsable()) return false;
  view.Scale *= EffectiveZoomScale(zoomScale);
  return true;
}

bool ZoomDown(ViewState& view, Real zoomScale, Ui& ui) {
  if (!view.AreaUsable()) return false;
  view.Scale /= EffectiveZoomScale(zoomScale);
  if (view.Scale < kMinScale) {
    Tell(ui, MessageKind::Information, MsgId::ZoomTooSmall);
    view.Scale = kMinScale;
  }
  return true;
}

bool DragZoom(ViewState& view, Real zoomScale, bool upward, Ui& ui) {
  if (!view.AreaUsable()) return false;
  // E.g. the default 1.5 gives a step factor of 1.15.
  const Real factor = EffectiveZoomScale(zoomScale) / 10 + 1;
  if (upward) {
    view.Scale *= factor;
  } else {
    view.Scale /= factor;
  }
  Recentre(view, ui);
  return true;
}

bool Rotate(ViewState& view, Real tiltChange, Real turnChange, Ui& ui) {
  if (!view.AreaUsable()) return false;
  view.Tilt += tiltChange;
  view.Turn += turnChange;
  Recentre(view, ui);
  return true;
}

bool RotateReset(ViewState& view, Ui& ui) {
  if (!view.AreaUsable()) return false;
  view.Tilt = 0;
  view.Turn = 0;
  Recentre(view, ui);
  return true;
}

}  // namespace osmet
