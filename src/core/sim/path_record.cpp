/*
 * Encodes and decodes a PathRecord to and from its 88 bytes. Every offset comes from
 * kPathRecordFields at compile time, so the codec follows that table. The seven reals go through
 * one table of member pointers, and both directions walk the same table. The integers use le and
 * the reals use ext80, and reserved bytes are copied through unchanged so that a decoded record
 * re-encodes to the same bytes.
 */
#include "sim/path_record.h"

#include <algorithm>
#include <string_view>

namespace osmet {
namespace {

// Evaluated at compile time for each name below, so each constant is the table offset of that
// field.
constexpr std::size_t OffsetOf(std::string_view name) { return FindField(kPathRecordFields, name)->Offset; }

constexpr std::size_t kKind = OffsetOf("Kind");
constexpr std::size_t kPlane = OffsetOf("Plane");
constexpr std::size_t kX = OffsetOf("X");
constexpr std::size_t kY = OffsetOf("Y");
constexpr std::size_t kZ = OffsetOf("Z");
constexpr std::size_t kI = OffsetOf("I");
constexpr std::size_t kJ = OffsetOf("J");
constexpr std::size_t kK = OffsetOf("K");
constexpr std::size_t kHelixSlope = OffsetOf("HelixSlope");
constexpr std::size_t kReserved78 = OffsetOf("Reserved78");
constexpr std::size_t kColour = OffsetOf("Colour");
constexpr std::size_t kReserved84 = OffsetOf("Reserved84");

// These tie the reserved arrays to the table sizes (2 and 4 bytes), so the copies below cannot run
// past their fields.
static_assert(FindField(kPathRecordFields, "Reserved78")->Size() == PathRecord{}.Reserved78.size());
static_assert(FindField(kPathRecordFields, "Reserved84")->Size() == PathRecord{}.Reserved84.size());

// The real fields of the record with their offsets, in layout order.
struct RealField {
  std::size_t Offset;
  Real PathRecord::*Member;
};
// Encode and decode each loop over this one table, so the seven reals are written and read at the
// same offsets in the same order.
constexpr RealField kRealFields[] = {
    {kX, &PathRecord::X},
    {kY, &PathRecord::Y},
    {kZ, &PathRecord::Z},
    {kI, &PathRecord::I},
    {kJ, &PathRecord::J},
    {kK, &PathRecord::K},
    {kHelixSlope, &PathRecord::HelixSlope},
};

}  // namespace

void EncodePathRecord(const PathRecord& record, std::span<std::uint8_t, kPathRecordSize> bytes) {
  std::uint8_t* p = bytes.data();
  // Kind and Plane are stored as 32-bit little-endian integers; any value is written, including a
  // raw motion modal value.
  le::WriteI32(p + kKind, record.Kind);
  le::WriteI32(p + kPlane, record.Plane);
  // Each real takes 10 bytes, so the seven reals fill offsets 8 to 77.
  for (const RealField& field : kRealFields) ext80::Encode(record.*field.Member, p + field.Offset);
  std::copy(record.Reserved78.begin(), record.Reserved78.end(), p + kReserved78);
  // Colour is stored through a signed 32-bit cast, and decoding casts it back.
  le::WriteI32(p + kColour, static_cast<std::int32_t>(record.Colour));
  std::copy(record.Reserved84.begin(), record.Reserved84.end(), p + kReserved84);
}

PathRecordBytes EncodePathRecord(const PathRecord& record) {
  // The fields written by the span overload cover all 88 bytes (4 + 4 + 70 + 2 + 4 + 4).
  PathRecordBytes bytes{};
  EncodePathRecord(record, bytes);
  return bytes;
}

PathRecord DecodePathRecord(std::span<const std::uint8_t, kPathRecordSize> bytes) {
  const std::uint8_t* p = bytes.data();
  PathRecord record;
  record.Kind = le::ReadI32(p + kKind);
  record.Plane = le::ReadI32(p + kPlane);
  for (const RealField& field : kRealFields) record.*field.Member = ext80::Decode(p + field.Offset);
  // Reserved bytes are kept as read, so a record decoded from a plot file and encoded again gives
  // back the same bytes.
  std::copy_n(p + kReserved78, record.Reserved78.size(), record.Reserved78.begin());
  record.Colour = static_cast<Colour>(le::ReadI32(p + kColour));
  std::copy_n(p + kReserved84, record.Reserved84.size(), record.Reserved84.begin());
  return record;
}

}  // namespace osmet
