/*
 * Checks the byte codec of a path record against the field layout table. A sample record is
 * encoded and compared with bytes written field by field at the table's offsets, then those bytes
 * are decoded back to the record. A round trip with non-zero reserved bytes shows those bytes are
 * carried through, and a negative kind is checked at both ends of its field.
 */
#include "sim/path_record.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace osmet {
namespace {

// Writes bytes at the offset the layout table gives the field.
void Put(PathRecordBytes& bytes, std::string_view field, std::initializer_list<std::uint8_t> values) {
  // Looking fields up by name ties the test to the layout table, so a moved offset fails here
  // instead of needing new constants. A size mismatch fails before any byte is written.
  const FieldDescriptor* descriptor = FindField(kPathRecordFields, field);
  ASSERT_NE(descriptor, nullptr) << field;
  ASSERT_EQ(values.size(), descriptor->Size()) << field;
  std::size_t at = descriptor->Offset;
  for (const std::uint8_t value : values) bytes[at++] = value;
}

PathRecord SampleRecord() {
  PathRecord record;
  record.Kind = path_kind::kArcCw;
  record.Plane = path_plane::kZX;
  record.X = 1.0L;
  record.Y = -2.0L;
  record.Z = 0.5L;
  record.I = 10.0L;
  record.J = 0;
  record.K = 3.0L;
  record.HelixSlope = -0.25L;
  record.Colour = 0x00112233;
  return record;
}

// The sample record, byte by byte: little-endian integers, extended reals as
// 64-bit mantissa (explicit integer bit) then sign and exponent.
PathRecordBytes SampleBytes() {
  PathRecordBytes bytes{};
  bytes.fill(0xEE);  // every byte must be written
  Put(bytes, "Kind", {0x02, 0x00, 0x00, 0x00});
  Put(bytes, "Plane", {0x12, 0x00, 0x00, 0x00});
  Put(bytes, "X", {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});
  Put(bytes, "Y", {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0});
  Put(bytes, "Z", {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F});
  Put(bytes, "I", {0, 0, 0, 0, 0, 0, 0, 0xA0, 0x02, 0x40});
  Put(bytes, "J", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Put(bytes, "K", {0, 0, 0, 0, 0, 0, 0, 0xC0, 0x00, 0x40});
  Put(bytes, "HelixSlope", {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFD, 0xBF});
  Put(bytes, "Reserved78", {0, 0});
  Put(bytes, "Colour", {0x33, 0x22, 0x11, 0x00});
  Put(bytes, "Reserved84", {0, 0, 0, 0});
  return bytes;
}

TEST(PathRecordCodec, EncodesTheLayoutByteForByte) { EXPECT_EQ(EncodePathRecord(SampleRecord()), SampleBytes()); }

TEST(PathRecordCodec, DecodesTheLayout) {
  const PathRecordBytes bytes = SampleBytes();
  EXPECT_EQ(DecodePathRecord(bytes), SampleRecord());
}

TEST(PathRecordCodec, KeepsReservedBytesAsRead) {
  PathRecordBytes bytes = SampleBytes();
  Put(bytes, "Reserved78", {0x01, 0x02});
  Put(bytes, "Reserved84", {0x03, 0x04, 0x05, 0x06});
  // Decoding then encoding must give back exactly the bytes read, including the non-zero reserved
  // ones.
  EXPECT_EQ(EncodePathRecord(DecodePathRecord(bytes)), bytes);
}

TEST(PathRecordCodec, ToolCircleKindIsSigned) {
  PathRecord record;
  record.Kind = path_kind::kToolCircle;
  const PathRecordBytes bytes = EncodePathRecord(record);
  // The kind -1 is written as a little-endian 32-bit two's complement value, so its first and last
  // bytes are both 0xFF. It decodes back to -1.
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[3], 0xFF);
  EXPECT_EQ(DecodePathRecord(bytes).Kind, -1);
}

}  // namespace
}  // namespace osmet
