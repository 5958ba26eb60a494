/*
 * Draws the axes indicator, the work origin mark and the stock outline by projecting axis arms or
 * stock corners with a Projection of the view. DrawArms serves both the indicator and the work
 * origin mark. Each drawer saves the canvas state with CanvasStateKeeper before it changes the
 * pen.
 */
#include "sim/render_marks.h"

#include <cmath>
#include <cstddef>
#include <span>

#include "sim/projection.h"
#include "sim/render_canvas_state.h"

namespace osmet {

namespace {

// Arms of the axes indicator and of the work origin mark.
constexpr Real kArmLength = 24;
// Each letter sits 8 units beyond the end of its 24-unit arm.
constexpr Real kLetterDistance = 32;
// The indicator's base lies this many pixels in from the left and bottom edges.
constexpr int kIndicatorInset = 32;
constexpr int kScreenLetterHalfSize = 3;

// Which views leave out which arm: X in YZ; Y in XZ and the lathe view; Z in XY.
struct HiddenArm {
  std::size_t axis;
  ViewKind view;
};
constexpr HiddenArm kHiddenArms[] = {
    {0, ViewKind::YZ},
    {1, ViewKind::XZ},
    {1, ViewKind::Lathe},
    {2, ViewKind::XY},
};

bool ArmShown(std::size_t axis, ViewKind view) {
  for (const HiddenArm& hidden : kHiddenArms) {
    if (hidden.axis == axis && hidden.view == view) return false;
  }
  return true;
}

// The letters as strokes through unit offsets from the letter's centre
// (y downward), scaled by the half size.
struct UnitPoint {
  int dx;
  int dy;
};
constexpr UnitPoint kX1[] = {{-1, -1}, {1, 1}};
constexpr UnitPoint kX2[] = {{-1, 1}, {1, -1}};
constexpr UnitPoint kY1[] = {{-1, -1}, {0, 0}, {1, -1}};
constexpr UnitPoint kY2[] = {{0, 1}, {0, 0}};
constexpr UnitPoint kZ1[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

struct Letter {
  std::span<const UnitPoint> strokes[2];
};
// Z has a single stroke; Stroke skips its empty second span.
constexpr Letter kLetters[] = {{{kX1, kX2}}, {{kY1, kY2}}, {{kZ1, {}}}};

// One stroke; a line leaves out its last pixel, so the pixel at the pen
// position is set afterwards.
void Stroke(Canvas& canvas, std::span<const UnitPoint> stroke, PixelPoint centre, int halfSize, Colour colour) {
  if (stroke.empty()) return;
  canvas.MoveTo(centre.x + stroke[0].dx * halfSize, centre.y + stroke[0].dy * halfSize);
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    canvas.LineTo(centre.x + stroke[i].dx * halfSize, centre.y + stroke[i].dy * halfSize);
  }
  const PixelPoint end = canvas.PenPos();
  canvas.SetPixel(end.x, end.y, colour);
}

// The point `length` units along an axis from a base pixel, in the view's
// projection.
PixelPoint AlongAxis(const Projection& projection, std::size_t axis, Real length, PixelPoint base) {
  Vec3 v;
  // Only the arm's axis is set and the other two stay 0. No view scale is applied, so the arms
  // keep their pixel size at any zoom.
  v[axis] = length;
  const ScreenPoint s = projection.Project(v);
  // Screen y points up and pixel y points down, hence the subtraction.
  return {ClampedPixel(base.x + std::nearbyint(s.x)), ClampedPixel(base.y - std::nearbyint(s.y))};
}

// The shown arms with their letters from a base pixel.
struct ArmSizes {
  int penWidth;
  Real unit;
  int letterHalfSize;
};

void DrawArms(Canvas& canvas, const ViewState& view, PixelPoint base, const ArmSizes& sizes, Colour colour) {
  const Projection projection(view);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    if (!ArmShown(axis, view.View)) continue;
    canvas.SetPenWidth(sizes.penWidth);
    canvas.MoveTo(base.x, base.y);
    const PixelPoint end = AlongAxis(projection, axis, kArmLength * sizes.unit, base);
    canvas.LineTo(end.x, end.y);
    // The pixel at the arm's end is set because the line leaves it out.
    canvas.SetPixel(end.x, end.y, colour);
    const PixelPoint letter = AlongAxis(projection, axis, kLetterDistance * sizes.unit, base);
    for (const auto& stroke : kLetters[axis].strokes) Stroke(canvas, stroke, letter, sizes.letterHalfSize, colour);
  }
}

void SetMarkPen(Canvas& canvas, Colour colour, int width) {
  canvas.SetPen({colour, width, PenStyle::Solid, PenMode::Copy});
}

}  // namespace

MarkSetting MarkSettingOf(const RunFields& fields, const MachineState& state, const PersistentStore& offsets) {
  MarkSetting marks;
  marks.WorkCoordShown = fields.WorkCoordShown;
  marks.WorkOrigin = WorkOffsetEntry(offsets, fields.WorkCoordShown);
  marks.G92Shift = state.G92Shift;
  marks.StockDefined = fields.StockDefined;
  marks.StockBox = fields.StockBox;
  return marks;
}

Vec3 WorkOffsetEntry(const PersistentStore& store, std::int32_t system) {
  // Any system outside the table gives the zero vector, including the negative values -1 and -2.
  if (system < 0 || static_cast<std::size_t>(system) >= kWorkOffsetSystemCount) return {};
  const auto s = static_cast<std::size_t>(system);
  return {store.WorkOffsetValue(s, 0), store.WorkOffsetValue(s, 1), store.WorkOffsetValue(s, 2)};
}

PixelPoint WorkOriginPixel(const ViewState& view, const MarkSetting& marks) {
  return Projection(view).PixelOf(DrawingCoordinates(view, marks.WorkOrigin, marks.G92Shift));
}

void DrawAxes(Canvas& canvas, const ViewState& view, Colour axisColour) {
  const CanvasStateKeeper keeper(canvas);
  SetMarkPen(canvas, axisColour, 1);
  // The base follows the area height, so the indicator stays in the lower left corner.
  const PixelPoint base{kIndicatorInset, view.AreaHeight - kIndicatorInset};
  DrawArms(canvas, view, base, {1, 1, kScreenLetterHalfSize}, axisColour);
}

void DrawWorkOrigin(Canvas& canvas, const ViewState& view, const MarkSetting& marks, Colour workPointColour) {
  // Both -1 and -2 are below 0, so nothing is drawn until a system has been shown.
  if (marks.WorkCoordShown < 0) return;
  const CanvasStateKeeper keeper(canvas);
  ArmSizes sizes{2, 1, kScreenLetterHalfSize};
  if (canvas.IsPicture()) {
    const Real f = marks.PrintFactor;
    // Example: a factor of 2.667 gives pen width round(5.33) = 5, unit 3 and letter half size
    // round(16) / 2 = 8, where the screen uses 2, 1 and 3.
    sizes = {ClampedPixel(2 * f), static_cast<Real>(ClampedPixel(f)), ClampedPixel(6 * f) / 2};
  }
  SetMarkPen(canvas, workPointColour, sizes.penWidth);
  DrawArms(canvas, view, WorkOriginPixel(view, marks), sizes, workPointColour);
}

void DrawStock(Canvas& canvas, const ViewState& view, const MarkSetting& marks, Colour workBoxColour) {
  if (marks.WorkCoordShown < 0 || !view.MillingMode()) return;
  const CanvasStateKeeper keeper(canvas);
  SetMarkPen(canvas, workBoxColour, 2);
  const Projection projection(view);
  // P1..P8 by their (X, Y, Z) extremes: true = maximum.
  constexpr bool kCorners[8][3] = {
      {true, true, true},  {true, false, true},  {false, false, true},  {false, true, true},
      {true, true, false}, {true, false, false}, {false, false, false}, {false, true, false},
  };
  PixelPoint p[8];
  for (int i = 0; i < 8; ++i) {
    Vec3 corner;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      // True picks the maximum at index axis and false the minimum at axis + 3. Adding the work
      // origin turns work coordinates into machine coordinates for DrawingCoordinates.
      corner[axis] = marks.StockBox[kCorners[i][axis] ? axis : axis + 3] + marks.WorkOrigin[axis];
    }
    p[i] = projection.PixelOf(DrawingCoordinates(view, corner, marks.G92Shift));
  }
  // These four faces cover all twelve edges: the X sides hold the four vertical edges, so the Y
  // sides need no polylines of their own.
  const PixelPoint faces[4][5] = {
      {p[0], p[1], p[2], p[3], p[0]},  // top
      {p[4], p[5], p[6], p[7], p[4]},  // bottom
      {p[0], p[1], p[5], p[4], p[0]},  // maximum X side
      {p[3], p[2], p[6], p[7], p[3]},  // minimum X side
  };
  for (const auto& face : faces) canvas.Polyline(face);
}

void DrawMarksOfRun(Canvas& canvas, const ViewState& view, const MarkSetting& marks, const OptionsBlock& options) {
  // Here the stock is drawn before the mesh, and without the lathe view test that Redraw applies.
  if (marks.StockDefined && options.ShowBox()) DrawStock(canvas, view, marks, options.Color_WorkBox());
  if (options.ShowMesh()) DrawMesh(canvas, view, marks, options);
  if (options.ShowWorkPoint()) DrawWorkOrigin(canvas, view, marks, options.Color_WorkPoint());
}

}  // namespace osmet
