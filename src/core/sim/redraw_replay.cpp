/*
 * Replays the stored path records onto a canvas in one view. Each record's machine end point is
 * turned into view coordinates, scaled, projected and handed to a PolylineBatcher; arcs are first
 * tessellated through ComputeArc. PathReplay keeps the previous record as the start of the next
 * arc. ReplayPath feeds it records until one refuses, then flushes the batch.
 */
#include "sim/redraw_replay.h"

#include <cmath>
#include <vector>

#include "sim/arc_geometry.h"
#include "sim/motion_frame.h"
#include "sim/projection.h"
#include "sim/redraw_polyline.h"

namespace osmet {

namespace {

Vec3 EndPoint(const PathRecord& record) { return {record.X, record.Y, record.Z}; }

Vec3 Scaled(const Vec3& v, Real scale) { return {v.x * scale, v.y * scale, v.z * scale}; }

class PathReplay {
 public:
  // The batch starts at the redraw origin's pixel, so the first line is drawn from there. The view
  // and the settings are held by reference and must outlive the replay.
  PathReplay(Canvas& canvas, const PathRecord& redrawOrigin, const ViewState& view, const ReplaySettings& settings)
      : canvas_(canvas),
        view_(view),
        settings_(settings),
        origin_(ViewOriginOf(view, settings.G92Shift)),
        projection_(view),
        batch_(canvas, settings.Background, PixelOfMachine(EndPoint(redrawOrigin))),
        previous_(redrawOrigin) {}

  // Draws one record; false when it stops the replay.
  bool Replay(const PathRecord& record) {
    switch (record.Kind) {
      case path_kind::kToolCircle:
        if (settings_.ShowDrill) DrawToolCircle(record);
        break;
      case path_kind::kRapid:
      case path_kind::kCut:
        batch_.AddPoint(PixelOfMachine(EndPoint(record)), record.Colour, record.Kind);
        break;
      case path_kind::kArcCw:
      case path_kind::kArcCcw:
        if (!ReplayArc(record)) return false;
        break;
      default:
        break;
    }
    // Every record becomes the previous record, tool circles and unknown kinds included, and its
    // end point starts the next arc.
    previous_ = record;
    return true;
  }

  void Finish() { batch_.Flush(); }
  MsgId Stopper() const { return stopper_; }

 private:
  PixelPoint PixelOfMachine(const Vec3& machine) const { return PixelOfView(ToViewCoordinates(machine, origin_)); }
  PixelPoint PixelOfView(const Vec3& view) const { return projection_.PixelOf(Scaled(view, view_.Scale)); }

  bool ReplayArc(const PathRecord& record) {
    const bool lathe = view_.View == ViewKind::Lathe;
    ArcRequest request;
    // The lathe view always computes arcs in the ZX plane, whatever the record's plane.
    request.Plane = lathe ? path_plane::kZX : record.Plane;
    request.Clockwise = record.Kind == path_kind::kArcCw;
    request.Start = ToViewCoordinates(EndPoint(previous_), origin_);
    request.End = ToViewCoordinates(EndPoint(record), origin_);
    request.Form = ArcCentreForm::RecordOffsets;
    request.Offsets = {record.I, record.J, record.K};
    request.Helical = true;
    const ArcResult result = ComputeArc(request, settings_.Tolerances);
    // A refused arc keeps its message for ReplayPath to hand back and stops the replay.
    if (result.Status == ArcStatus::Refused) {
      stopper_ = result.Message;
      return false;
    }
    // An arc that yields nothing is skipped and the replay goes on.
    if (result.Status == ArcStatus::Nothing) return true;
    const ArcGeometry& arc = result.Geometry;
    // The background colour makes AddPoint choose the invisible style, so the buffer is flushed
    // and the pen moves to the arc's end unseen.
    if (settings_.DrawTuned && OutsideCanvas(arc)) {
      // Not tessellated: an invisible segment keeps the path joined.
      batch_.AddPoint(PixelOfView(arc.End), settings_.Background, record.Kind);
      return true;
    }
    vertices_.clear();
    AppendArcVertices(arc, view_.Scale, vertices_);
    for (const Vec3& vertex : vertices_) batch_.AddPoint(PixelOfView(vertex), record.Colour, record.Kind);
    return true;
  }

  // Whether the arc lies wholly outside the canvas. Every projection of a
  // circle of radius r lies within r of the projected centre, so the test
  // uses that square, widened by the helix's fall: it never drops an arc
  // that shows.
  bool OutsideCanvas(const ArcGeometry& arc) const {
    const ScreenPoint centre = projection_.Project(Scaled(arc.Centre, view_.Scale));
    // Example: radius 10, scale 2.5 and no helix give a reach of 25 + 1 + 0 = 26; a centre pixel
    // at x = -30 gives -30 + 26 < 0, so the arc is outside.
    const Real reach = std::trunc(arc.Radius * view_.Scale) + 1 + std::ceil(std::fabs(arc.HelixFall) * view_.Scale);
    const Real x = std::nearbyint(centre.x) + view_.OriginX();
    const Real y = view_.OriginY() - std::nearbyint(centre.y);
    return x + reach < 0 || y + reach < 0 || x - reach >= canvas_.Width() || y - reach >= canvas_.Height();
  }

  // The tool's circle around the pen position (the previous record's end),
  // seen face-on, edge-on or tilted, in the current pen.
  void DrawToolCircle(const PathRecord& record) {
    // a is the horizontal half axis. b, the vertical one, equals a in the face-on XY view, is
    // foreshortened by the tilt in the 3-D view, and is 0 in the other views.
    const Real a = std::fabs(record.I) * view_.Scale;
    Real b = 0;
    switch (view_.View) {
      case ViewKind::XY:
        b = a;
        break;
      case ViewKind::XYZ:
        b = a * projection_.SinTiltAngle();
        break;
      default:
        break;
    }
    const int ha = ClampedPixel(a);
    int hb = ClampedPixel(b);
    // A zero height is raised to 1 pixel so that the edge-on circle still has a box.
    if (hb == 0) hb = 1;
    // The centre is the last buffered pixel, the end of the previous record.
    const PixelPoint at = batch_.LastPoint();
    // The arc's start and end are the same point, the middle of the box's right side.
    canvas_.Arc(at.x - ha, at.y - hb, at.x + ha, at.y + hb, at.x + ha, at.y, at.x + ha, at.y);
  }

  Canvas& canvas_;
  const ViewState& view_;
  const ReplaySettings& settings_;
  ViewOrigin origin_;
  Projection projection_;
  PolylineBatcher batch_;
  PathRecord previous_;
  std::vector<Vec3> vertices_;
  MsgId stopper_ = MsgId::NoArcRadiusData;
};

}  // namespace

ReplayOutcome ReplayPath(Canvas& canvas, const PathStore& store, const PathRecord& redrawOrigin, const ViewState& view,
                         const ReplaySettings& settings) {
  PathReplay replay(canvas, redrawOrigin, view, settings);
  PathStoreReader reader(store);
  PathRecord record;
  ReplayOutcome outcome;
  while (reader.Next(record)) {
    if (!replay.Replay(record)) {
      outcome.Completed = false;
      outcome.Warning = replay.Stopper();
      break;
    }
  }
  // This also runs after a stop, so the lines buffered before the refused arc still show.
  replay.Finish();
  return outcome;
}

}  // namespace osmet
