#pragma once
// Zoom, fit, pan and rotation of the drawing: the arithmetic that changes
// the scale, the view centre, the view box and the angles of a ViewState.
// Each operation returns true when the view changed and the drawing has to
// be redrawn. None of them does anything while the drawing area is under 2
// pixels wide or high (its origin would be 0 and the arithmetic divide by it).

#include "base/real.h"
#include "base/ui.h"
#include "sim/canvas.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

inline constexpr Real kMaxScale = 1000000;
inline constexpr Real kMaxScaleAccepted = 1000001;  // above this the scale is limited to kMaxScale
inline constexpr Real kMinScale = 0.0001L;

// The zoom factor option; a value <= 0 counts as 1.5.
Real EffectiveZoomScale(Real zoomScale);

// A zoom rectangle: two corners in pixels relative to the drawing origin,
// y upward.
struct ZoomCorners {
  Real x1 = 0;
  Real y1 = 0;
  Real x2 = 0;
  Real y2 = 0;
};

// Sets the scale and the view box to show the rectangle widened to the
// area's shape (aspect = origin y / origin x). A scale above 1000001 shows
// "倍率が大きすぎます…" and becomes 1000000. The caller centres the view on
// the view box. False (nothing changed) for a rectangle without extent.
bool ZoomToBox(ViewState& view, const ZoomCorners& corners, Real aspect, Ui& ui);
// ViewCentre := the midpoint of the view box.
void CentreOnViewBox(ViewState& view);
// The aspect of the area: origin y / origin x.
Real AreaAspect(const ViewState& view);

// The automatic fit to the path extents with a 10 % margin; on an empty
// drawing shows "パスデータがありません！" and changes nothing.
bool Fit(ViewState& view, const DrawingExtents& extents, Ui& ui);

// Moves the drawing with the mouse from one pixel to another, keeping the
// scale; the caller makes `to` its new first point.
bool Pan(ViewState& view, PixelPoint from, PixelPoint to, Ui& ui);
// A pan by zero: recomputes the view centre for the current angles.
bool Recentre(ViewState& view, Ui& ui);

// Scale x ZoomScale (no limit) and scale / ZoomScale (limited to 0.0001 with
// "倍率が小さすぎます…").
bool ZoomUp(ViewState& view, Real zoomScale);
bool ZoomDown(ViewState& view, Real zoomScale, Ui& ui);
// One step of the Ctrl + right-drag zoom: x or / (ZoomScale / 10 + 1), then a
// pan by zero.
bool DragZoom(ViewState& view, Real zoomScale, bool upward, Ui& ui);

// Rotation of the 3-D view by angle differences in degrees, then a pan by
// zero; and the reset of both angles to 0.
bool Rotate(ViewState& view, Real tiltChange, Real turnChange, Ui& ui);
bool RotateReset(ViewState& view, Ui& ui);

}  // namespace osmet
