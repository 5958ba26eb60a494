#include "sim/arc_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/numbers.h"

namespace osmet {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kDegreesPerRadian = 180 / kPi;

// Per plane 17, 18, 19: the refusal of an arc that moves the normal axis
// without the helical option, and of a centre word on the normal axis.
struct PlaneMessages {
  std::int32_t Plane;
  MsgId HelixWithoutOption;
  MsgId NormalCentreWord;
};
constexpr PlaneMessages kPlaneMessages[] = {
    {17, MsgId::HelixInG17WithoutOption, MsgId::NormalCentreWordInG17},
    {18, MsgId::HelixInG18WithoutOption, MsgId::NormalCentreWordInG18},
    {19, MsgId::HelixInG19WithoutOption, MsgId::NormalCentreWordInG19},
};

const PlaneMessages& MessagesOf(std::int32_t plane) {
  return *std::find_if(std::begin(kPlaneMessages), std::end(kPlaneMessages),
                       [plane](const PlaneMessages& entry) { return entry.Plane == plane; });
}

// A point of the plane: (first, second).
struct PlanePoint {
  Real a = 0;
  Real b = 0;
};

PlanePoint InPlane(const Vec3& p, const PlaneFrame& frame) { return {p[frame.First], p[frame.Second]}; }

Real Distance(PlanePoint p, PlanePoint q) { return std::hypot(q.a - p.a, q.b - p.b); }

bool WithinTolerance(PlanePoint p, PlanePoint q, Real tolerance) {
  return std::fabs(q.a - p.a) < tolerance && std::fabs(q.b - p.b) < tolerance;
}

// Both in-plane differences, rounded to the display decimals, below the
// decimal tolerance.
bool CoincidesWhenRounded(PlanePoint p, PlanePoint q, const MotionTolerances& tolerances) {
  return RoundToDecimals(tolerances.Decimals, std::fabs(q.a - p.a)) < tolerances.Decimal &&
         RoundToDecimals(tolerances.Decimals, std::fabs(q.b - p.b)) < tolerances.Decimal;
}

Real AngleDegrees(PlanePoint from, PlanePoint to) {
  return PointAngle(to.a - from.a, to.b - from.b) * kDegreesPerRadian;
}

// The centre of an R-form arc: the chord midpoint moved by h along the
// chord's normal, to the right of start -> end for G02, to the left for
// G03, and to the other side for R < 0 (the arc longer than a half circle).
PlanePoint CentreFromRadius(PlanePoint s, PlanePoint e, Real r, bool clockwise) {
  const Real da = e.a - s.a;
  const Real db = e.b - s.b;
  const Real chord = std::hypot(da, db);
  const Real h = std::sqrt(std::max<Real>(0, r * r - chord * chord / 4));
  Real side = clockwise ? 1 : -1;
  if (r < 0) side = -side;
  const PlanePoint mid{(s.a + e.a) / 2, (s.b + e.b) / 2};
  return {mid.a + side * h * db / chord, mid.b - side * h * da / chord};
}

struct Centre {
  PlanePoint point;
  Real radius = 0;
};

// The centre of a block's arc with the checks of its form; nullopt with the
// refusal in `refusal`.
std::optional<Centre> BlockCentre(const ArcRequest& request, const PlaneFrame& frame,
                                  const MotionTolerances& tolerances, MsgId& refusal) {
  const PlanePoint s = InPlane(request.Start, frame);
  const PlanePoint e = InPlane(request.End, frame);
  const Real chord = Distance(s, e);
  const Vec3& offsets = request.Offsets;
  if (request.Form == ArcCentreForm::Radius) {
    if (offsets.x != 0 || offsets.y != 0 || offsets.z != 0) {
      refusal = MsgId::ArcRWithCentreWords;
      return std::nullopt;
    }
    if (WithinTolerance(s, e, tolerances.Decimal)) {
      refusal = MsgId::FullCircleWithR;
      return std::nullopt;
    }
    const Real radius = std::fabs(request.R);
    if (chord - 2 * radius > tolerances.ArcChord) {
      refusal = MsgId::ArcDoesNotConnect;
      return std::nullopt;
    }
    return Centre{CentreFromRadius(s, e, request.R, request.Clockwise), radius};
  }
  if (offsets[frame.Normal] != 0) {
    refusal = MessagesOf(request.Plane).NormalCentreWord;
    return std::nullopt;
  }
  const PlanePoint centre{s.a + offsets[frame.First], s.b + offsets[frame.Second]};
  const Real radius = Distance(s, centre);
  if (chord - 2 * radius > tolerances.ArcChord || std::fabs(Distance(e, centre) - radius) > tolerances.ArcRadius) {
    refusal = MsgId::ArcDoesNotConnect;
    return std::nullopt;
  }
  return Centre{centre, radius};
}

Vec3 FromPlane(PlanePoint p, Real normal, const PlaneFrame& frame) {
  Vec3 v;
  v[frame.First] = p.a;
  v[frame.Second] = p.b;
  v[frame.Normal] = normal;
  return v;
}

ArcGeometry Geometry(const ArcRequest& request, const PlaneFrame& frame, const Centre& centre,
                     const MotionTolerances& tolerances) {
  ArcGeometry arc;
  arc.Frame = frame;
  arc.Clockwise = request.Clockwise;
  arc.Start = request.Start;
  arc.End = request.End;
  arc.Centre = FromPlane(centre.point, request.Start[frame.Normal], frame);
  arc.Radius = centre.radius;
  const PlanePoint s = InPlane(request.Start, frame);
  const PlanePoint e = InPlane(request.End, frame);
  arc.FullCircle = WithinTolerance(s, e, tolerances.Decimal);
  arc.StartAngle = AngleDegrees(centre.point, s);
  arc.EndAngle = arc.FullCircle ? arc.StartAngle : AngleDegrees(centre.point, e);
  if (!arc.Clockwise && arc.EndAngle <= arc.StartAngle) arc.EndAngle += 360;
  if (arc.Clockwise && arc.EndAngle >= arc.StartAngle) arc.EndAngle -= 360;
  arc.ArcLength = 2 * kPi * arc.Radius * arc.Sweep() / 360;
  arc.HelixFall = request.Start[frame.Normal] - request.End[frame.Normal];
  arc.HelixSlope = arc.ArcLength > 0 ? arc.HelixFall / arc.ArcLength : 0;
  arc.HelicalLength = std::hypot(arc.ArcLength, arc.HelixFall);
  return arc;
}

// ---- Vertices ----

constexpr int kFullCircleSteps = 60;  // 6 degrees
constexpr int kLargeArcSteps = 360;
constexpr std::int64_t kSmallArcPixels = 255;

void AppendSteppedVertices(const ArcGeometry& arc, int steps, std::vector<Vec3>& vertices) {
  const PlanePoint c = InPlane(arc.Centre, arc.Frame);
  const Real startNormal = arc.Start[arc.Frame.Normal];
  const Real span = arc.EndAngle - arc.StartAngle;
  for (int k = 1; k < steps; ++k) {
    const Real fraction = static_cast<Real>(k) / steps;
    const Real theta = (arc.StartAngle + span * fraction) / kDegreesPerRadian;
    const PlanePoint p{c.a + arc.Radius * std::cos(theta), c.b + arc.Radius * std::sin(theta)};
    vertices.push_back(FromPlane(p, startNormal - arc.HelixFall * fraction, arc.Frame));
  }
}

// SmallArcVertices: the integer octant generator for arcs drawn smaller
// than 255 pixels in radius. The circle of pixel radius r is walked by a
// perimeter parameter 0..4t (t = round(r * sqrt 2) made even, N = t / 2 per
// octant) in steps of floor(sqrt(2r - 1)) pixels.

// Per octant: the parameter is Base * t + Sign * |offset|, the offset
// measured along the second axis (dy) or the first (dx).
struct OctantParameter {
  int Base;
  int Sign;
  bool AlongFirst;
};
constexpr std::array<OctantParameter, 8> kOctantParameters{{
    {0, 1, false},
    {1, -1, true},
    {1, 1, true},
    {2, -1, false},
    {2, 1, false},
    {3, -1, true},
    {3, 1, true},
    {4, -1, false},
}};

// Per octant: the vertex relative to the centre is (first, second) =
// (SignFirst * (OffsetFirst ? O : P), SignSecond * (OffsetFirst ? P : O)).
struct OctantVertex {
  bool OffsetFirst;
  int SignFirst;
  int SignSecond;
};
constexpr std::array<OctantVertex, 8> kOctantVertices{{
    {false, 1, 1},
    {true, 1, 1},
    {true, -1, 1},
    {false, -1, 1},
    {false, -1, -1},
    {true, -1, -1},
    {true, 1, -1},
    {false, 1, -1},
}};

struct PixelOffset {
  std::int64_t a = 0;
  std::int64_t b = 0;
};

// round(value) with halves to even, held within +-limit.
std::int64_t RoundedWithin(Real value, std::int64_t limit) {
  const Real rounded = RoundHalfEven(value);
  if (!(rounded > static_cast<Real>(-limit))) return -limit;
  if (!(rounded < static_cast<Real>(limit))) return limit;
  return static_cast<std::int64_t>(rounded);
}

// Octant 0..7 of an angle rounded to whole degrees and reduced modulo 360.
std::size_t OctantOf(Real degrees) {
  Real a = std::fmod(RoundHalfEven(degrees), Real{360});
  if (a < 0) a += 360;
  if (!(a >= 0)) a = 0;  // not a number
  return static_cast<std::size_t>(a / 45) % 8;
}

std::int64_t PerimeterParameter(Real degrees, PixelOffset offset, std::int64_t t) {
  const OctantParameter& octant = kOctantParameters[OctantOf(degrees)];
  const std::int64_t along = octant.AlongFirst ? offset.a : offset.b;
  const std::int64_t magnitude = along < 0 ? -along : along;
  return std::clamp<std::int64_t>(octant.Base * t + octant.Sign * magnitude, 0, 4 * t);
}

void AppendSmallArcVertices(const ArcGeometry& arc, Real scale, std::vector<Vec3>& vertices) {
  const std::int64_t r = RoundedWithin(arc.Radius * scale, kSmallArcPixels);
  if (r <= 0) return;
  std::int64_t t = RoundedWithin(static_cast<Real>(r) * std::numbers::sqrt2_v<Real>, 4 * kSmallArcPixels);
  if (t % 2 != 0) ++t;
  const std::int64_t n = t / 2;
  const std::int64_t perimeter = 4 * t;

  const PlanePoint c = InPlane(arc.Centre, arc.Frame);
  const PlanePoint s = InPlane(arc.Start, arc.Frame);
  const PlanePoint e = InPlane(arc.End, arc.Frame);
  const auto pixelOffset = [&](PlanePoint p) {
    return PixelOffset{RoundedWithin((p.a - c.a) * scale, perimeter), RoundedWithin((p.b - c.b) * scale, perimeter)};
  };
  const PixelOffset startOffset = pixelOffset(s);
  std::int64_t b = PerimeterParameter(arc.StartAngle, startOffset, t);
  const std::int64_t f = PerimeterParameter(arc.EndAngle, pixelOffset(e), t);
  std::int64_t step = static_cast<std::int64_t>(std::floor(std::sqrt(static_cast<Real>(2 * r - 1))));
  if (arc.Clockwise) step = -step;
  const std::int64_t stepSize = step < 0 ? -step : step;
  int passes = arc.Sweep() <= 180 ? 1 : 2;

  // The fall is measured along the pixel polygon, which is a little longer
  // than the arc: the normal coordinate is held between start and end.
  const Real startNormal = arc.Start[arc.Frame.Normal];
  const Real endNormal = arc.End[arc.Frame.Normal];
  const Real lowNormal = std::min(startNormal, endNormal);
  const Real highNormal = std::max(startNormal, endNormal);
  Real normal = startNormal;
  Real prevA = static_cast<Real>(startOffset.a);
  Real prevB = static_cast<Real>(startOffset.b);
  // The parameter meets the end within one turn after the first pass; the
  // bound only guards against a walk that never meets it.
  const std::int64_t maxVertices = 2 * (perimeter / stepSize + 2);
  for (std::int64_t count = 0; passes > 0 && count < maxVertices; ++count) {
    const std::int64_t gap = b > f ? b - f : f - b;
    if (gap < stepSize) --passes;
    const std::size_t octant = static_cast<std::size_t>(b / n) % 8;
    const std::int64_t offset = octant % 2 == 0 ? b % n : n - b % n;
    const Real p = RoundHalfEven(std::sqrt(std::max<Real>(0, static_cast<Real>(r * r - offset * offset))));
    const OctantVertex& shape = kOctantVertices[octant];
    const Real o = static_cast<Real>(offset);
    const Real va = shape.SignFirst * (shape.OffsetFirst ? o : p);
    const Real vb = shape.SignSecond * (shape.OffsetFirst ? p : o);
    normal = std::clamp(normal - arc.HelixSlope * std::hypot(va - prevA, vb - prevB) / scale, lowNormal, highNormal);
    prevA = va;
    prevB = vb;
    vertices.push_back(FromPlane({c.a + va / scale, c.b + vb / scale}, normal, arc.Frame));
    b += step;
    if (b < 0) b = perimeter;
    if (b > perimeter) b = 0;
    if (passes > 1) --passes;
  }
}

}  // namespace

Real ArcGeometry::Sweep() const { return std::fabs(EndAngle - StartAngle); }

Vec3 ArcGeometry::CentreOffsets() const {
  Vec3 offsets;
  offsets[Frame.First] = Centre[Frame.First] - Start[Frame.First];
  offsets[Frame.Second] = Centre[Frame.Second] - Start[Frame.Second];
  return offsets;
}

MessageKind ArcMessageKind(MsgId message) {
  return message == MsgId::ProgramBug ? MessageKind::Error : MessageKind::Warning;
}

ArcResult ComputeArc(const ArcRequest& request, const MotionTolerances& tolerances) {
  const std::optional<PlaneFrame> frame = FrameOfPlane(request.Plane);
  if (!frame) return ArcResult::Refuse(MsgId::ProgramBug);

  if (request.Form == ArcCentreForm::RecordOffsets) {
    const PlanePoint s = InPlane(request.Start, *frame);
    const PlanePoint centre{s.a + request.Offsets[frame->First], s.b + request.Offsets[frame->Second]};
    const Real radius = Distance(s, centre);
    if (!(radius >= tolerances.Decimal)) return ArcResult::Refuse(MsgId::NoArcRadiusData);
    return {ArcStatus::Arc, MsgId::NoArcRadiusData, Geometry(request, *frame, {centre, radius}, tolerances)};
  }

  if (!request.Helical && std::fabs(request.End[frame->Normal] - request.Start[frame->Normal]) >= tolerances.Decimal) {
    return ArcResult::Refuse(MessagesOf(request.Plane).HelixWithoutOption);
  }
  MsgId refusal = MsgId::ArcDoesNotConnect;
  const std::optional<Centre> centre = BlockCentre(request, *frame, tolerances, refusal);
  if (!centre) return ArcResult::Refuse(refusal);
  if (RoundToDecimals(tolerances.Decimals, centre->radius) < tolerances.Decimal)
    return {ArcStatus::Nothing, MsgId::ArcDoesNotConnect, {}};
  if (CoincidesWhenRounded(InPlane(request.Start, *frame), centre->point, tolerances) ||
      CoincidesWhenRounded(InPlane(request.End, *frame), centre->point, tolerances)) {
    return ArcResult::Refuse(MsgId::ArcDoesNotConnect);
  }
  return {ArcStatus::Arc, MsgId::ArcDoesNotConnect, Geometry(request, *frame, *centre, tolerances)};
}

void AppendArcVertices(const ArcGeometry& arc, Real scale, std::vector<Vec3>& vertices) {
  if (arc.FullCircle) {
    AppendSteppedVertices(arc, kFullCircleSteps, vertices);
  } else if (arc.Radius * scale < kSmallArcPixels) {
    AppendSmallArcVertices(arc, scale, vertices);
  } else {
    AppendSteppedVertices(arc, kLargeArcSteps, vertices);
  }
  vertices.push_back(arc.End);
}

}  // namespace osmet
