/*
 * Tests ComputeArc, which turns an arc request into geometry or refuses it with a message, and
 * AppendArcVertices, which draws that geometry at a scale in pixels per unit. RForm builds
 * requests from an R word and CentreForm from centre offsets measured from the start, both in
 * plane 17 unless told otherwise. Arc() runs a request with default tolerances and expects an arc.
 * The vertex tests check the result with ExpectWalksTheArc, which measures each vertex's radius
 * and angle about the centre in the arc's own plane frame.
 */
#include "sim/arc_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace osmet {
namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;

ArcRequest RForm(bool clockwise, Real r, Vec3 start, Vec3 end, std::int32_t plane = 17) {
  ArcRequest request;
  request.Plane = plane;
  request.Clockwise = clockwise;
  request.Start = start;
  request.End = end;
  request.Form = ArcCentreForm::Radius;
  request.R = r;
  return request;
}

ArcRequest CentreForm(bool clockwise, Vec3 offsets, Vec3 start, Vec3 end, std::int32_t plane = 17) {
  ArcRequest request;
  request.Plane = plane;
  request.Clockwise = clockwise;
  request.Start = start;
  request.End = end;
  request.Form = ArcCentreForm::CentreWords;
  request.Offsets = offsets;
  return request;
}

// EXPECT_EQ does not stop the test, so a refused arc still returns its Geometry and the failure
// names the message.
ArcGeometry Arc(const ArcRequest& request) {
  const ArcResult result = ComputeArc(request, MotionTolerances{});
  EXPECT_EQ(result.Status, ArcStatus::Arc) << MessageName(result.Message);
  return result.Geometry;
}

TEST(ArcGeometryRForm, CentreAndLengthOfTheQuarterAndThreeQuarterArcs) {
  struct Case {
    bool clockwise;
    Real r;
    Vec3 centre;
    Real length;
  };
  // From (0,0) to (10,10) with R 10, a positive R takes the short quarter arc (2π·10/4 ≈ 15.708)
  // and a negative R the three-quarter arc (≈ 47.124). G02 then centres at (10,0) and G03 at
  // (0,10).
  const Case cases[] = {
      {true, 10, {10, 0, 0}, 15.70796327L},
      {true, -10, {0, 10, 0}, 47.12388980L},
      {false, 10, {0, 10, 0}, 15.70796327L},
      {false, -10, {10, 0, 0}, 47.12388980L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.clockwise ? "G02 R" : "G03 R") << static_cast<double>(c.r));
    const ArcGeometry arc = Arc(RForm(c.clockwise, c.r, {0, 0, 0}, {10, 10, 0}));
    EXPECT_NEAR(arc.Centre.x, c.centre.x, 1e-12L);
    EXPECT_NEAR(arc.Centre.y, c.centre.y, 1e-12L);
    EXPECT_NEAR(arc.Radius, 10, 1e-12L);
    EXPECT_NEAR(arc.ArcLength, c.length, 5e-9L);
    EXPECT_NEAR(arc.HelicalLength, c.length, 5e-9L);
    EXPECT_EQ(arc.HelixSlope, 0);
  }
}

TEST(ArcGeometryRForm, ChordJustLongerThanTheDiameterIsAHalfCircleAboutTheMidpoint) {
  // The 20.005 chord exceeds the diameter of 20 but is accepted; the centre moves to the chord
  // midpoint, 20.005/2 = 10.0025, and the sweep is a half circle.
  const ArcGeometry arc = Arc(RForm(true, 10, {0, 0, 0}, {20.005L, 0, 0}));
  EXPECT_NEAR(arc.Centre.x, 10.0025L, 1e-12L);
  EXPECT_NEAR(arc.Centre.y, 0, 1e-12L);
  EXPECT_NEAR(arc.Sweep(), 180, 1e-9L);
}

TEST(ArcGeometryPlanes, G02TurnsClockwiseInTheFrameOfEachPlane) {
  // Start at 0 and end one unit along both in-plane axes: the G02 R1 centre
  // lies one unit along the first axis of the plane.
  struct Case {
    std::int32_t plane;
    Vec3 end;
    Vec3 centre;
    Vec3 offsets;  // the record's slots
  };
  const Case cases[] = {
      {17, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}},  // first X, second Y: I
      {18, {1, 0, 1}, {0, 0, 1}, {0, 0, 1}},  // first Z, second X: K
      {19, {0, 1, 1}, {0, 1, 0}, {0, 1, 0}},  // first Y, second Z: J
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    // G17 pairs X,Y; G18 pairs Z,X; G19 pairs Y,Z. Because the start is the origin, the centre
    // offsets equal the centre.
    const ArcGeometry arc = Arc(RForm(true, 1, {0, 0, 0}, c.end, c.plane));
    for (std::size_t axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(arc.Centre[axis], c.centre[axis], 1e-15L) << axis;
      EXPECT_NEAR(arc.CentreOffsets()[axis], c.offsets[axis], 1e-15L) << axis;
    }
  }
}

TEST(ArcGeometryCentreForm, EndOffTheCircleWithinTheRadiusTolerance) {
  // RKousa 0.001: the end may be 0.00241 off the circle.
  const MotionTolerances tolerances = MotionTolerances::From(3, 0.001L);
  EXPECT_NEAR(tolerances.ArcRadius, 0.0024142135623731L, 1e-15L);
  EXPECT_NEAR(tolerances.ArcChord, 0.0109L, 1e-15L);
  EXPECT_NEAR(tolerances.Decimal, 0.000999L, 1e-15L);
  // The centre is (10,0) and the radius 10. An end at y 10.002 lies 0.002 off the circle, inside
  // 0.00241; at y 10.003 it lies 0.003 off, beyond it, so the arc is refused.
  EXPECT_EQ(ComputeArc(CentreForm(true, {10, 0, 0}, {0, 0, 0}, {10, 10.002L, 0}), tolerances).Status, ArcStatus::Arc);
  const ArcResult refused = ComputeArc(CentreForm(true, {10, 0, 0}, {0, 0, 0}, {10, 10.003L, 0}), tolerances);
  EXPECT_EQ(refused.Status, ArcStatus::Refused);
  EXPECT_EQ(refused.Message, MsgId::ArcDoesNotConnect);
}

TEST(ArcGeometryRefusals, EveryCheckOfABlockArc) {
  struct Case {
    const char* name;
    ArcRequest request;
    MsgId message;
  };
  ArcRequest withoutHelix = CentreForm(false, {5, 0, 0}, {0, 0, 0}, {10, 0, 0});
  withoutHelix.Helical = false;
  auto helix = [](std::int32_t plane, Vec3 end, Vec3 offsets) {
    ArcRequest request = CentreForm(true, offsets, {0, 0, 0}, end, plane);
    // Helices are turned off, so each request below, with a move along its plane's normal axis, is
    // refused with that plane's message.
    request.Helical = false;
    return request;
  };
  ArcRequest badPlane = RForm(true, 10, {0, 0, 0}, {10, 10, 0}, 20);
  ArcRequest rWithWords = RForm(true, 10, {0, 0, 0}, {10, 10, 0});
  // An R-form request with a K offset set is refused.
  rWithWords.Offsets = {0, 0, 1};
  const Case cases[] = {
      {"plane 20", badPlane, MsgId::ProgramBug},
      {"G17 Z move", helix(17, {10, 0, 1}, {5, 0, 0}), MsgId::HelixInG17WithoutOption},
      {"G18 Y move", helix(18, {10, 1, 0}, {5, 0, 0}), MsgId::HelixInG18WithoutOption},
      {"G19 X move", helix(19, {1, 10, 0}, {0, 5, 0}), MsgId::HelixInG19WithoutOption},
      {"R with K", rWithWords, MsgId::ArcRWithCentreWords},
      {"full circle by R", RForm(true, 10, {1, 1, 0}, {1.0005L, 1, 0}), MsgId::FullCircleWithR},
      {"R shorter than half the chord", RForm(true, 10, {0, 0, 0}, {20.02L, 0, 0}), MsgId::ArcDoesNotConnect},
      {"K in G17", CentreForm(true, {5, 0, 1}, {0, 0, 0}, {10, 0, 0}), MsgId::NormalCentreWordInG17},
      {"J in G18", CentreForm(true, {5, 1, 0}, {0, 0, 0}, {10, 0, 0}, 18), MsgId::NormalCentreWordInG18},
      {"I in G19", CentreForm(true, {1, 5, 0}, {0, 0, 0}, {0, 10, 0}, 19), MsgId::NormalCentreWordInG19},
      {"chord longer than the diameter", CentreForm(true, {1, 0, 0}, {0, 0, 0}, {5, 0, 0}), MsgId::ArcDoesNotConnect},
      {"end off the circle", CentreForm(true, {10, 0, 0}, {0, 0, 0}, {10, 11, 0}), MsgId::ArcDoesNotConnect},
      {"end on the centre", CentreForm(true, {0.002L, 0, 0}, {0, 0, 0}, {0.0024L, 0, 0}), MsgId::ArcDoesNotConnect},
  };
  for (const Case& c : cases) {
    const ArcResult result = ComputeArc(c.request, MotionTolerances{});
    EXPECT_EQ(result.Status, ArcStatus::Refused) << c.name;
    EXPECT_EQ(result.Message, c.message) << c.name << ": " << MessageName(result.Message);
  }
  // With the helix option off, an arc that stays in its plane still passes.
  EXPECT_EQ(ComputeArc(withoutHelix, MotionTolerances{}).Status, ArcStatus::Arc);
  // A bad plane is an error, while an arc that does not connect is only a warning.
  EXPECT_EQ(ArcMessageKind(MsgId::ProgramBug), MessageKind::Error);
  EXPECT_EQ(ArcMessageKind(MsgId::ArcDoesNotConnect), MessageKind::Warning);
}

TEST(ArcGeometryRefusals, ARadiusThatRoundsToZeroIsNothing) {
  // A centre only 0.0001 from the start gives Nothing rather than a refusal.
  const ArcResult result = ComputeArc(CentreForm(true, {0.0001L, 0, 0}, {0, 0, 0}, {0.0002L, 0, 0}), {});
  EXPECT_EQ(result.Status, ArcStatus::Nothing);
}

TEST(ArcGeometryRecord, ARecordArcNeedsARadius) {
  ArcRequest request = CentreForm(true, {0.0005L, 0, 0}, {0, 0, 0}, {0.001L, 0, 0});
  // Record offsets with a 0.0005 radius are refused for lack of radius data.
  request.Form = ArcCentreForm::RecordOffsets;
  const ArcResult result = ComputeArc(request, {});
  EXPECT_EQ(result.Status, ArcStatus::Refused);
  EXPECT_EQ(result.Message, MsgId::NoArcRadiusData);
  // A record is not held to the block checks (helix, connection).
  request.Offsets = {10, 0, 5};
  request.End = {10, 10.5L, -3};
  request.Helical = false;
  // With radius 10, an end 0.5 off the circle and a Z move under helix off, a record still yields
  // an arc.
  EXPECT_EQ(ComputeArc(request, {}).Status, ArcStatus::Arc);
}

TEST(ArcGeometryHelix, LengthAndSlopeOfAHelicalArc) {
  ArcRequest request = RForm(false, 10, {0, 0, 0}, {10, 10, -3});
  // Flipped after construction, so the positive R gives a clockwise quarter of length ≈ 15.708.
  // The slope is 3/15.708 ≈ 0.191 and the length is √(15.708² + 9) ≈ 15.99.
  request.Clockwise = true;
  const ArcGeometry arc = Arc(request);
  const Real quarter = 2 * kPi * 10 / 4;
  EXPECT_NEAR(arc.HelixFall, 3, 1e-15L);
  EXPECT_NEAR(arc.HelixSlope, 3 / quarter, 1e-15L);
  EXPECT_NEAR(arc.HelicalLength, std::sqrt(quarter * quarter + 9), 1e-12L);
}

// ---- Vertices ----

Real AngleOf(const ArcGeometry& arc, const Vec3& p) {
  // Angle in degrees, -180 to 180, of a point about the centre in the arc's plane frame.
  return std::atan2(p[arc.Frame.Second] - arc.Centre[arc.Frame.Second],
                    p[arc.Frame.First] - arc.Centre[arc.Frame.First]) *
         180 / kPi;
}

Real RadiusOf(const ArcGeometry& arc, const Vec3& p) {
  return std::hypot(p[arc.Frame.First] - arc.Centre[arc.Frame.First],
                    p[arc.Frame.Second] - arc.Centre[arc.Frame.Second]);
}

// Checks that the vertices walk the arc: each on the circle within
// `radiusSlack`, turning the arc's way by less than `maxStep` degrees at a
// time (back by no more than `angleSlack`), reaching within a step of the
// end but not past it by more than `angleSlack`, and ending exactly at the
// end point.
void ExpectWalksTheArc(const ArcGeometry& arc, const std::vector<Vec3>& vertices, Real radiusSlack, Real maxStep,
                       Real angleSlack = 1e-9L) {
  ASSERT_FALSE(vertices.empty());
  EXPECT_EQ(vertices.back(), arc.End);
  // Clockwise angles fall, so the sign makes every forward turn positive.
  const Real direction = arc.Clockwise ? -1 : 1;
  Real previous = arc.StartAngle;
  Real travelled = 0;
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
    EXPECT_NEAR(RadiusOf(arc, vertices[i]), arc.Radius, radiusSlack) << "vertex " << i;
    Real turn = (AngleOf(arc, vertices[i]) - previous) * direction;
    // Normalising lets a step across ±180 count as small. For example, going counter-clockwise
    // from 179 to -179 gives -358; (-358+900) mod 360 - 180 = 2.
    turn = std::fmod(turn + 720 + 180, Real{360}) - 180;  // -180..180
    EXPECT_GT(turn, -angleSlack) << "vertex " << i;
    EXPECT_LT(turn, maxStep) << "vertex " << i;
    travelled += turn;
    previous = AngleOf(arc, vertices[i]);
  }
  EXPECT_LT(travelled, arc.Sweep() + angleSlack);
  EXPECT_GT(travelled, arc.Sweep() - maxStep - angleSlack);  // the last vertex is one step from the end
}

TEST(ArcVertices, AFullCircleHasSixtySegments) {
  // Start equals end with the centre 10 away, which is a full circle. At scale 1 the radius is 10
  // pixels, which gives 60 vertices of 6 degrees each.
  const ArcGeometry arc = Arc(CentreForm(false, {10, 0, 0}, {0, 0, 0}, {0, 0, 0}));
  EXPECT_TRUE(arc.FullCircle);
  EXPECT_NEAR(arc.Sweep(), 360, 1e-12L);
  std::vector<Vec3> vertices;
  AppendArcVertices(arc, 1, vertices);
  EXPECT_EQ(vertices.size(), 60u);
  ExpectWalksTheArc(arc, vertices, 1e-12L, 6.0001L);
}

TEST(ArcVertices, ALargeArcHas360EqualSteps) {
  const ArcGeometry arc = Arc(RForm(true, -10, {0, 0, 0}, {10, 10, 0}));
  std::vector<Vec3> vertices;
  // At 1,000 pixels the step count is 360 whatever the sweep, here 270/360 = 0.75 degrees each.
  AppendArcVertices(arc, 100, vertices);  // 1,000 pixels radius
  EXPECT_EQ(vertices.size(), 360u);
  ExpectWalksTheArc(arc, vertices, 1e-12L, 270.0L / 360 + 1e-9L);
}

// An arc from 10 to 9.9 degrees counter-clockwise sweeps 359.9 degrees,
// while its raw angle difference is 0.1 degree: the step follows the sweep.
ArcGeometry AlmostFullArc(bool clockwise) {
  const Real s = 10 * kPi / 180;
  const Real e = 9.9L * kPi / 180;
  const Vec3 start{10 * std::cos(s), 10 * std::sin(s), 0};
  const Vec3 end{10 * std::cos(e), 10 * std::sin(e), 0};
  // Offsets of minus the start put the centre at the origin.
  return Arc(CentreForm(clockwise, {-start.x, -start.y, 0}, start, end));
}

TEST(ArcVertices, TheStepFollowsTheAdjustedSweep) {
  const ArcGeometry arc = AlmostFullArc(false);
  EXPECT_FALSE(arc.FullCircle);
  EXPECT_NEAR(arc.Sweep(), 359.9L, 1e-9L);
  std::vector<Vec3> vertices;
  AppendArcVertices(arc, 100, vertices);
  EXPECT_EQ(vertices.size(), 360u);
  ExpectWalksTheArc(arc, vertices, 1e-12L, 359.9L / 360 + 1e-9L);

  const ArcGeometry shortArc = AlmostFullArc(true);  // 0.1 degree clockwise
  vertices.clear();
  AppendArcVertices(shortArc, 100, vertices);
  EXPECT_EQ(vertices.size(), 360u);
  // The 0.1-degree clockwise arc also gets 360 vertices, each 0.1/360 degrees apart.
  ExpectWalksTheArc(shortArc, vertices, 1e-12L, 0.1L / 360 + 1e-9L);
}

TEST(ArcVertices, SmallArcsWalkTheOctantsEitherWay) {
  struct Case {
    const char* name;
    ArcGeometry arc;
  };
  const Case cases[] = {
      {"almost full, counter-clockwise", AlmostFullArc(false)},
      {"0.1 degree, clockwise", AlmostFullArc(true)},
      {"quarter, clockwise", Arc(RForm(true, 10, {0, 0, 0}, {10, 10, 0}))},
      {"three quarters, clockwise", Arc(RForm(true, -10, {0, 0, 0}, {10, 10, 0}))},
      // From 90 to 360 degrees: the end parameter lies at the seam of the
      // perimeter (octant 8 is octant 0).
      {"ends at the seam", Arc(CentreForm(false, {0, -10, 0}, {0, 10, 0}, {10, 0, 0}))},
      // Clockwise from 30 to -60 degrees: negative angles.
      {"negative angles",
       Arc(CentreForm(true, {-8.660254037844386L, -5, 0}, {8.660254037844386L, 5, 0}, {5, -8.660254037844386L, 0}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Real scale : {0.5L, 1.0L, 3.0L, 25.0L}) {
      SCOPED_TRACE(static_cast<double>(scale));
      std::vector<Vec3> vertices;
      AppendArcVertices(c.arc, scale, vertices);
      // For example, radius 10 at scale 3 is 30 pixels: a step of √60/30 ≈ 0.258 rad ≈ 14.8
      // degrees, and one pixel ≈ 1.91 degrees.
      const Real pixels = c.arc.Radius * scale;
      const Real stepDegrees = std::sqrt(2 * pixels) / pixels * 180 / kPi;
      const Real pixelDegrees = 180 / kPi / pixels;  // one pixel along the circle
      ASSERT_LT(vertices.size(), 4 * 2 * pixels);    // bounded by the perimeter
      // Vertices may stray one pixel (1/scale units) from the circle, step up to twice the nominal
      // step plus one degree, and fall back by up to three pixels.
      ExpectWalksTheArc(c.arc, vertices, 1.0L / scale, 2 * stepDegrees + 1, 3 * pixelDegrees);
    }
  }
}

TEST(ArcVertices, ARadiusUnderHalfAPixelDrawsStraightToTheEnd) {
  const ArcGeometry arc = Arc(RForm(true, 10, {0, 0, 0}, {10, 10, 0}));
  std::vector<Vec3> vertices;
  // At scale 0.01 the radius is 0.1 pixel, so only the end point is drawn.
  AppendArcVertices(arc, 0.01L, vertices);
  ASSERT_EQ(vertices.size(), 1u);
  EXPECT_EQ(vertices[0], arc.End);
}

TEST(ArcVertices, TheNormalAxisFallsEvenlyAlongAHelix) {
  ArcRequest request = CentreForm(false, {10, 0, 0}, {0, 0, 0}, {0, 0, -6});
  const ArcGeometry arc = Arc(request);
  std::vector<Vec3> vertices;
  AppendArcVertices(arc, 1, vertices);
  ASSERT_EQ(vertices.size(), 60u);
  // A full circle falling 6 over 60 vertices drops 0.1 per vertex, ending at -6.
  for (std::size_t k = 0; k < vertices.size(); ++k) EXPECT_NEAR(vertices[k].z, -0.1L * (k + 1), 1e-12L) << k;

  const ArcGeometry quarter = Arc(RForm(true, 10, {0, 0, 0}, {10, 10, -3}));
  vertices.clear();
  AppendArcVertices(quarter, 3, vertices);  // 30 pixels: the octant generator
  Real previous = 0;
  for (const Vec3& v : vertices) {
    EXPECT_LE(v.z, previous + 1e-12L);
    // Z never rises and never passes the end, and the last vertex lands exactly on -3.
    EXPECT_GE(v.z, -3);  // never below the end
    previous = v.z;
  }
  EXPECT_EQ(vertices.back().z, -3);
}

}  // namespace
}  // namespace osmet
