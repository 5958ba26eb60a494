#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "sim/projection.h"
#include "sim/render_canvas_state.h"
#include "sim/render_marks.h"

namespace osmet {

namespace {

// More grid lines than this one way would only fill the frame; the frame is
// then drawn alone, so that a tiny pitch on a large stock cannot hang.
constexpr Real kMaxGridLines = 100000;
// Grid positions within this part of a pitch of a limit count as on it.
constexpr Real kLimitTolerance = 1e-6L;

// Frame and grid of one axis in drawing units relative to the work origin.
struct AxisMesh {
  Real frameMax = 0;
  Real frameMin = 0;
  Real gridMax = 0;  // the first grid line
  Real gridMin = 0;  // the last one, inclusive
  Real pitch = 0;    // scaled; 0 = no grid lines
};

AxisMesh MeshOfAxis(std::size_t axis, const ViewState& view, const MarkSetting& marks, const OptionsBlock& options) {
  const Real pitch = axis == 0 ? options.MeshPitch1() : options.MeshPitch2();
  const Real scaledPitch = pitch * view.Scale;
  AxisMesh mesh;
  Real gridMax = 0;
  Real gridMin = 0;
  if (options.ShowBox() && options.MeshToBox() && marks.StockDefined) {
    const Real max = marks.StockBox[axis];
    const Real min = marks.StockBox[axis + 3];
    mesh.frameMax = max * view.Scale;
    mesh.frameMin = min * view.Scale;
    gridMax = std::trunc(max / pitch) * scaledPitch;
    gridMin = std::trunc(min / pitch) * scaledPitch;
  } else {
    const Real half = (axis == 0 ? options.MeshBox1() : options.MeshBox2()) / 2;
    mesh.frameMax = half * view.Scale;
    mesh.frameMin = -mesh.frameMax;
    gridMax = std::trunc(half / pitch) * scaledPitch;
    gridMin = -gridMax;
  }
  if (!(pitch > 0) || !(scaledPitch > 0)) return mesh;  // frame only
  // Lines outside the frame (a stock whose minimum is positive or whose
  // maximum is negative) are left out.
  const Real slack = scaledPitch * kLimitTolerance;
  if (gridMax > mesh.frameMax + slack) gridMax -= scaledPitch;  // truncation moved it at most one pitch
  gridMin = std::max(gridMin, mesh.frameMin);
  const Real lines = std::floor((gridMax - gridMin) / scaledPitch + kLimitTolerance) + 1;
  if (!(lines >= 1) || lines > kMaxGridLines) return mesh;
  mesh.gridMax = gridMax;
  mesh.gridMin = gridMin;
  mesh.pitch = scaledPitch;
  return mesh;
}

// The plane the view shows the mesh in: (first, second) axes.
struct MeshPlane {
  ViewKind view;
  std::size_t first;
  std::size_t second;
};
constexpr MeshPlane kMeshPlanes[] = {
    {ViewKind::XY, 0, 1},
    {ViewKind::XYZ, 0, 1},
    {ViewKind::YZ, 1, 2},
    {ViewKind::XZ, 0, 2},
};

std::optional<MeshPlane> MeshPlaneOf(ViewKind view) {
  for (const MeshPlane& plane : kMeshPlanes) {
    if (plane.view == view) return plane;
  }
  return std::nullopt;
}

class MeshPainter {
 public:
  MeshPainter(Canvas& canvas, const ViewState& view, const MeshPlane& plane, PixelPoint origin)
      : canvas_(canvas), projection_(view), plane_(plane), origin_(origin) {}

  // A line between two points given by their (first, second) coordinates.
  void Line(Real a1, Real b1, Real a2, Real b2) {
    const PixelPoint from = Pixel(a1, b1);
    const PixelPoint to = Pixel(a2, b2);
    canvas_.MoveTo(from.x, from.y);
    canvas_.LineTo(to.x, to.y);
  }

  // Grid lines at max - k x pitch down to min inclusive; `line` draws one.
  template <typename DrawLine>
  static void GridLines(const AxisMesh& axis, DrawLine line) {
    if (axis.pitch <= 0) return;
    const Real last = axis.gridMin - axis.pitch * kLimitTolerance;
    for (Real k = 0;; ++k) {
      const Real position = axis.gridMax - k * axis.pitch;
      if (position < last) break;
      line(position);
    }
  }

 private:
  PixelPoint Pixel(Real a, Real b) const {
    Vec3 point;
    point[plane_.first] = a;
    point[plane_.second] = b;
    const ScreenPoint s = projection_.Project(point);
    return {ClampedPixel(origin_.x + s.x), ClampedPixel(origin_.y - std::nearbyint(s.y))};
  }

  Canvas& canvas_;
  Projection projection_;
  MeshPlane plane_;
  PixelPoint origin_;
};

}  // namespace

void DrawMesh(Canvas& canvas, const ViewState& view, const MarkSetting& marks, const OptionsBlock& options) {
  if (marks.WorkCoordShown < 0) return;
  const std::optional<MeshPlane> plane = MeshPlaneOf(view.View);
  if (!plane) return;
  const AxisMesh f = MeshOfAxis(plane->first, view, marks, options);
  const AxisMesh s = MeshOfAxis(plane->second, view, marks, options);

  const CanvasStateKeeper keeper(canvas);
  canvas.SetPen({options.Color_PlaneMesh(), 1, PenStyle::Solid, PenMode::Copy});
  MeshPainter painter(canvas, view, *plane, WorkOriginPixel(view, marks));
  painter.Line(f.frameMax, s.frameMax, f.frameMax, s.frameMin);
  MeshPainter::GridLines(f, [&](Real a) { painter.Line(a, s.frameMin, a, s.frameMax); });
  painter.Line(f.frameMin, s.frameMin, f.frameMin, s.frameMax);
  painter.Line(f.frameMax, s.frameMax, f.frameMin, s.frameMax);
  MeshPainter::GridLines(s, [&](Real b) { painter.Line(f.frameMin, b, f.frameMax, b); });
  painter.Line(f.frameMin, s.frameMin, f.frameMax, s.frameMin);
}

}  // namespace osmet
