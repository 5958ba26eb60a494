#include "sim/dxf_writer.h"

#include <algorithm>
#include <charconv>

#include "base/atomic_file.h"
#include "base/numbers.h"
#include "sim/arc_geometry.h"
#include "sim/colours_line.h"
#include "sim/motion_frame.h"

namespace osmet {
namespace {

constexpr int kDxfDecimals = -8;
constexpr int kRapidColourIndex = 7;
constexpr std::int32_t kRapidLineColourIndex = 7;

constexpr std::string_view kLineHead = "  0\r\nLINE\r\n  8\r\n0\r\n  62\r\n";
constexpr std::string_view kArcHead = "  0\r\nARC\r\n  8\r\n0\r\n  62\r\n";
constexpr std::string_view kContinuous = "  6\r\nCONTINUOUS\r\n";
constexpr std::string_view kHidden = "  6\r\nHIDDEN\r\n";

// How an arc plane is written: the object coordinate system of its
// extrusion direction as signed axes of view coordinates, and the angle in
// it of a point at angle theta of the plane's frame (motion_frame.h):
// AngleOffset + AngleSign x theta.
struct SignedAxis {
  std::size_t Axis;
  int Sign;
};
struct DxfArcPlane {
  SignedAxis OcsX;
  SignedAxis OcsY;
  SignedAxis Elevation;
  std::array<std::string_view, 3> Extrusion;
  Real AngleOffset;
  int AngleSign;
};

// G17: frame (X, Y), OCS = world.
constexpr DxfArcPlane kArcG17{{kAxisX, 1}, {kAxisY, 1}, {kAxisZ, 1}, {"0.0", "0.0", "1.0"}, 0, 1};
// G18: frame (Z, X); the OCS of (0, -1, 0) has x = X and y = Z, so a frame
// angle theta lies at 90 - theta and the turning sense is mirrored.
constexpr DxfArcPlane kArcG18{{kAxisX, 1}, {kAxisZ, 1}, {kAxisY, -1}, {"0.0", "-1.0", "0.0"}, 90, -1};
// G19: frame (Y, Z); the OCS of (-1, 0, 0) has x = -Y and y = Z: 180 - theta.
constexpr DxfArcPlane kArcG19{{kAxisY, -1}, {kAxisZ, 1}, {kAxisX, -1}, {"-1.0", "0.0", "0.0"}, 180, -1};
// Lathe view: frame (Z, X / 2) drawn as it is seen, Z across and the radius up.
constexpr DxfArcPlane kArcLathe{{kAxisZ, 1}, {kAxisX, 1}, {kAxisY, -1}, {"0.0", "0.0", "1.0"}, 0, 1};

const DxfArcPlane* ArcPlaneOf(std::int32_t plane, bool lathe) {
  if (lathe) return &kArcLathe;
  switch (plane) {
    case path_plane::kXY:
      return &kArcG17;
    case path_plane::kZX:
      return &kArcG18;
    case path_plane::kYZ:
      return &kArcG19;
    default:
      return nullptr;
  }
}

Vec3 EndPoint(const PathRecord& record) { return {record.X, record.Y, record.Z}; }

// View coordinates of the drawing without its offsets: the lathe view halves X.
Vec3 DxfPoint(const PathRecord& record, bool lathe) {
  Vec3 p = EndPoint(record);
  if (lathe) p.x /= 2;
  return p;
}

Real Component(const Vec3& p, SignedAxis axis) { return axis.Sign * p[axis.Axis]; }

std::string IndexText(int index) {
  char digits[16];
  const auto result = std::to_chars(digits, digits + sizeof digits, index);
  return std::string(digits, result.ptr);
}

void AppendGroup(std::string& text, std::string_view code, std::string_view value) {
  text += code;
  text += "\r\n";
  text += value;
  text += "\r\n";
}

void AppendNumber(std::string& text, std::string_view code, Real value) {
  AppendGroup(text, code, NumberText(kDxfDecimals, value));
}

std::string LineEntity(const PathRecord& previous, const PathRecord& record, int colourIndex, bool lathe) {
  std::string text(kLineHead);
  if (record.Kind == path_kind::kRapid) {
    text += IndexText(kRapidColourIndex) + "\r\n";
    text += kHidden;
  } else {
    text += IndexText(colourIndex) + "\r\n";
    text += kContinuous;
  }
  // Milling: X, Y, Z; lathe: Z, the radius, Y.
  const std::array<std::size_t, 3> axes =
      lathe ? std::array<std::size_t, 3>{kAxisZ, kAxisX, kAxisY} : std::array<std::size_t, 3>{kAxisX, kAxisY, kAxisZ};
  const Vec3 start = DxfPoint(previous, lathe);
  const Vec3 end = DxfPoint(record, lathe);
  AppendNumber(text, "  10", start[axes[0]]);
  AppendNumber(text, "  20", start[axes[1]]);
  AppendNumber(text, "  30", start[axes[2]]);
  AppendNumber(text, "  11", end[axes[0]]);
  AppendNumber(text, "  21", end[axes[1]]);
  AppendNumber(text, "  31", end[axes[2]]);
  return text;
}

std::string ArcEntity(const PathRecord& previous, const PathRecord& record, int colourIndex,
                      const DxfSettings& settings) {
  const DxfArcPlane* plane = ArcPlaneOf(record.Plane, settings.Lathe);
  if (plane == nullptr) return {};
  ArcRequest request;
  // The lathe view draws every arc in the turning plane.
  request.Plane = settings.Lathe ? path_plane::kZX : record.Plane;
  request.Clockwise = record.Kind == path_kind::kArcCw;
  request.Start = DxfPoint(previous, settings.Lathe);
  request.End = DxfPoint(record, settings.Lathe);
  request.Form = ArcCentreForm::RecordOffsets;
  request.Offsets = {record.I, record.J, record.K};
  const ArcResult result = ComputeArc(request, settings.Tolerances);
  if (result.Status != ArcStatus::Arc) return {};
  const ArcGeometry& arc = result.Geometry;

  // The drawn arc runs from StartAngle to EndAngle in the frame; in the OCS
  // it runs counter-clockwise from the smaller angle to the larger one.
  const Real startAngle = plane->AngleOffset + plane->AngleSign * arc.StartAngle;
  const Real endAngle = plane->AngleOffset + plane->AngleSign * arc.EndAngle;

  std::string text(kArcHead);
  text += IndexText(colourIndex) + "\r\n";
  text += kContinuous;
  AppendNumber(text, "  10", Component(arc.Centre, plane->OcsX));
  AppendNumber(text, "  20", Component(arc.Centre, plane->OcsY));
  AppendNumber(text, "  30", Component(arc.Start, plane->Elevation));
  AppendNumber(text, "  40", arc.Radius);
  AppendGroup(text, "  210", plane->Extrusion[0]);
  AppendGroup(text, "  220", plane->Extrusion[1]);
  AppendGroup(text, "  230", plane->Extrusion[2]);
  AppendNumber(text, "  50", std::min(startAngle, endAngle));
  AppendNumber(text, "  51", std::max(startAngle, endAngle));
  return text;
}

}  // namespace

DxfColours DxfColours::FromOptions(const OptionsBlock& options) {
  DxfColours colours;
  for (std::size_t i = 0; i < colours.Cut.size(); ++i) {
    colours.Cut[i] = LineColour(options, static_cast<std::int32_t>(i + 1));
  }
  colours.Rapid = LineColour(options, kRapidLineColourIndex);
  return colours;
}

int NextDxfColourIndex(int index, Colour colour, const DxfColours& colours) {
  for (std::size_t i = 0; i < colours.Cut.size(); ++i) {
    if (colour == colours.Cut[i]) return static_cast<int>(i + 1);
  }
  return colour == colours.Rapid ? kRapidColourIndex : index;
}

std::string DxfEntity(const PathRecord& previous, const PathRecord& record, int colourIndex,
                      const DxfSettings& settings) {
  if (record.IsStraight()) return LineEntity(previous, record, colourIndex, settings.Lathe);
  if (record.IsArc()) return ArcEntity(previous, record, colourIndex, settings);
  return {};
}

void WriteDxfFile(const std::string& path, std::string_view header, PathStore& store, const PathRecord& redrawOrigin,
                  const DxfSettings& settings, int& colourIndex) {
  store.Flush();
  AtomicFileWriter writer(path);
  writer.Write(header);
  constexpr std::size_t kFlushBytes = 1 << 20;
  std::string text;
  PathStoreReader reader(store);
  PathRecord previous = redrawOrigin;
  PathRecord record;
  while (reader.Next(record)) {
    colourIndex = NextDxfColourIndex(colourIndex, record.Colour, settings.Colours);
    text += DxfEntity(previous, record, colourIndex, settings);
    if (text.size() >= kFlushBytes) {
      writer.Write(text);
      text.clear();
    }
    previous = record;
  }
  text += kDxfTrailer;
  writer.Write(text);
  writer.Commit();
}

}  // namespace osmet
