#pragma once
// The path record: one fixed-size record per drawn move or mark. The path
// store holds a sequence of them and the plot file stores them as they are.
//
// Layout (88 bytes, little-endian, reals as 10-byte extended reals):
//
//   offset size field       meaning
//        0    4 Kind        -1 tool circle, 0 rapid, 1 cutting straight, 2 G02 arc, 3 G03 arc
//        4    4 Plane       17, 18 or 19
//        8   10 X           end point X, machine coordinates
//       18   10 Y           end point Y
//       28   10 Z           end point Z
//       38   10 I           arcs: centre X - start X; tool circle: tool radius
//       48   10 J           arcs: centre Y - start Y; tool circle: tool radius
//       58   10 K           arcs: centre Z - start Z; tool circle: tool radius
//       68   10 HelixSlope  arcs: fall of the normal axis per unit of in-plane arc length
//       78    2 Reserved78  zero when written here; kept as read
//       80    4 Colour      RGB colour value of the line (red in the low byte)
//       84    4 Reserved84  zero when written here; kept as read
//
// The table kPathRecordFields below is that layout; the codec and the tests
// take every offset from it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/real.h"
#include "options/field_codec.h"
#include "options/field_descriptor.h"

namespace osmet {

// Kind values of a path record. The kind is stored as a plain integer: the
// start record that Rewind stores carries the motion modal value as it is.
namespace path_kind {
inline constexpr std::int32_t kToolCircle = -1;
inline constexpr std::int32_t kRapid = 0;
inline constexpr std::int32_t kCut = 1;
inline constexpr std::int32_t kArcCw = 2;   // G02
inline constexpr std::int32_t kArcCcw = 3;  // G03
}  // namespace path_kind

// Plane values of a path record (the G code of the plane).
namespace path_plane {
inline constexpr std::int32_t kXY = 17;
inline constexpr std::int32_t kZX = 18;
inline constexpr std::int32_t kYZ = 19;
}  // namespace path_plane

struct PathRecord {
  std::int32_t Kind = 0;
  std::int32_t Plane = 0;
  Real X = 0;
  Real Y = 0;
  Real Z = 0;
  Real I = 0;
  Real J = 0;
  Real K = 0;
  Real HelixSlope = 0;
  std::array<std::uint8_t, 2> Reserved78{};
  osmet::Colour Colour = 0;
  std::array<std::uint8_t, 4> Reserved84{};

  bool IsArc() const { return Kind == path_kind::kArcCw || Kind == path_kind::kArcCcw; }
  bool IsStraight() const { return Kind == path_kind::kRapid || Kind == path_kind::kCut; }

  bool operator==(const PathRecord&) const = default;
};

inline constexpr std::size_t kPathRecordSize = 88;

inline constexpr FieldDescriptor kPathRecordFields[] = {
    {"Kind", 0, FieldType::I32, 0, 1, 1},        {"Plane", 4, FieldType::I32, 0, 1, 1},
    {"X", 8, FieldType::Ext, 0, 1, 1},           {"Y", 18, FieldType::Ext, 0, 1, 1},
    {"Z", 28, FieldType::Ext, 0, 1, 1},          {"I", 38, FieldType::Ext, 0, 1, 1},
    {"J", 48, FieldType::Ext, 0, 1, 1},          {"K", 58, FieldType::Ext, 0, 1, 1},
    {"HelixSlope", 68, FieldType::Ext, 0, 1, 1}, {"Reserved78", 78, FieldType::Byte, 0, 1, 2},
    {"Colour", 80, FieldType::Colour, 0, 1, 1},  {"Reserved84", 84, FieldType::Byte, 0, 1, 4},
};

static_assert(FieldsFitRecord(kPathRecordFields, kPathRecordSize));
static_assert(FieldNamesUnique(kPathRecordFields));

using PathRecordBytes = std::array<std::uint8_t, kPathRecordSize>;

// Writes the record to its 88 bytes.
void EncodePathRecord(const PathRecord& record, std::span<std::uint8_t, kPathRecordSize> bytes);
PathRecordBytes EncodePathRecord(const PathRecord& record);

// Reads a record from its 88 bytes; reserved bytes are kept as read.
PathRecord DecodePathRecord(std::span<const std::uint8_t, kPathRecordSize> bytes);

}  // namespace osmet
