#pragma once
// The one arc geometry of the system, used by live drawing (ArcMove), by the
// replay of the path store and by DXF export: centre from R or from centre
// offsets with every check, start and end angle, sweep, helix, and the
// vertices that draw the arc.
//
// All points are view coordinates (motion_frame.h): in the lathe view X is
// already halved, so a centre offset I is a radius value.

#include <optional>
#include <vector>

#include "base/messages.h"
#include "base/real.h"
#include "base/ui.h"
#include "base/vec3.h"
#include "sim/motion_frame.h"
#include "sim/motion_tolerances.h"

namespace osmet {

// How the centre is given.
enum class ArcCentreForm {
  Radius,         // R word of a block: R < 0 selects the arc longer than a half circle
  CentreWords,    // I, J, K words of a block (centre - start per axis)
  RecordOffsets,  // the I, J, K slots of a path record (replay, export)
};

struct ArcRequest {
  std::int32_t Plane = 17;  // 17, 18, 19; the replay of the lathe view passes 18
  bool Clockwise = true;    // G02
  Vec3 Start;               // view coordinates
  Vec3 End;
  ArcCentreForm Form = ArcCentreForm::CentreWords;
  Real R = 0;
  Vec3 Offsets;         // I, J, K as X, Y, Z components
  bool Helical = true;  // the option Helical; a record is always allowed its helix
};

struct ArcGeometry {
  PlaneFrame Frame{};
  bool Clockwise = true;
  Vec3 Start;
  Vec3 End;
  Vec3 Centre;  // the normal component is the start's
  Real Radius = 0;
  Real StartAngle = 0;  // degrees from the first axis toward the second
  Real EndAngle = 0;    // after the sweep adjustment: beyond StartAngle in the turning direction
  bool FullCircle = false;
  Real ArcLength = 0;      // in the plane
  Real HelixFall = 0;      // normal(start) - normal(end)
  Real HelixSlope = 0;     // HelixFall / ArcLength
  Real HelicalLength = 0;  // sqrt(ArcLength^2 + HelixFall^2)

  // |EndAngle - StartAngle|, degrees, in (0, 360].
  Real Sweep() const;
  // Centre - start, in the record's slots (G17: I, J; G18: I, K; G19: J, K).
  Vec3 CentreOffsets() const;
};

// The outcome of an arc: drawn, nothing to do (a radius that rounds to zero
// in a block), or refused with the message to show.
enum class ArcStatus { Arc, Nothing, Refused };

struct ArcResult {
  ArcStatus Status = ArcStatus::Refused;
  MsgId Message = MsgId::ArcDoesNotConnect;  // when refused
  ArcGeometry Geometry;                      // when Status is Arc

  static ArcResult Refuse(MsgId message) { return {ArcStatus::Refused, message, {}}; }
};

// The message kind of a refusal (a plane outside 17..19 is an error, every
// other refusal a warning).
MessageKind ArcMessageKind(MsgId message);

// Checks the arc and works out its geometry. Block forms (Radius,
// CentreWords) apply every check of an arc block; RecordOffsets only refuses
// a radius below the decimal tolerance (MsgId::NoArcRadiusData).
ArcResult ComputeArc(const ArcRequest& request, const MotionTolerances& tolerances);

// Appends the vertices that draw the arc at the given scale (pixels per
// unit), the exact end point last. Full circles take 60 steps of 6 degrees;
// arcs of at least 255 pixels radius 360 equal steps of the sweep; smaller
// arcs the integer octant generator (SmallArcVertices).
void AppendArcVertices(const ArcGeometry& arc, Real scale, std::vector<Vec3>& vertices);

}  // namespace osmet
