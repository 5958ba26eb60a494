/*
 * Encodes, checks, saves and loads the plot file. Header encode and decode walk kExtentFields,
 * which maps each header offset to a minimum or maximum component of Box3. ParsePlotFile checks
 * the size, the finite extents and every record before building anything, so an unacceptable file
 * yields nullopt and changes nothing. SavePlotFile flushes the store, then streams the header and
 * the records through an AtomicFileWriter. LoadPlotFile passes the checked record bytes to the
 * store and sets the extents.
 */
#include "sim/plot_file.h"

#include <algorithm>
#include <string_view>

#include "base/atomic_file.h"
#include "base/real.h"

namespace osmet {
namespace {

constexpr std::size_t OffsetOf(std::string_view name) { return FindField(kPlotHeaderFields, name)->Offset; }
constexpr std::size_t RecordOffsetOf(std::string_view name) { return FindField(kPathRecordFields, name)->Offset; }

constexpr std::size_t kReserved60 = OffsetOf("Reserved60");
static_assert(FindField(kPlotHeaderFields, "Reserved60")->Size() == PlotHeader{}.Reserved60.size());

// The extents reals of the header with their offsets, in layout order.
struct ExtentField {
  std::size_t Offset;
  bool Maximum;
  std::size_t Axis;
};
// The order follows the header layout: the three maxima, then the three minima, with axis 0, 1, 2
// for X, Y, Z.
constexpr ExtentField kExtentFields[] = {
    {OffsetOf("MaxX"), true, 0},  {OffsetOf("MaxY"), true, 1},  {OffsetOf("MaxZ"), true, 2},
    {OffsetOf("MinX"), false, 0}, {OffsetOf("MinY"), false, 1}, {OffsetOf("MinZ"), false, 2},
};

// The seven reals of a record that must be finite for the record to be accepted.
constexpr std::size_t kRecordRealOffsets[] = {
    RecordOffsetOf("X"), RecordOffsetOf("Y"), RecordOffsetOf("Z"),          RecordOffsetOf("I"),
    RecordOffsetOf("J"), RecordOffsetOf("K"), RecordOffsetOf("HelixSlope"),
};

// Reference overload for decoding into a box; the value overload below serves encoding.
Real& ExtentOf(Box3& box, const ExtentField& field) {
  return field.Maximum ? box.max[field.Axis] : box.min[field.Axis];
}
Real ExtentOf(const Box3& box, const ExtentField& field) {
  return field.Maximum ? box.max[field.Axis] : box.min[field.Axis];
}

// A finite extended real as the x87 unit reads it: the exponent is not all
// ones, and a non-zero exponent has its explicit integer bit set (anything
// else is an infinity, a NaN or an encoding the unit refuses).
bool IsFiniteExt80(const std::uint8_t* bytes) {
  // The 15-bit exponent spans bytes 8 and 9 with the sign bit masked off; the integer bit is the
  // top bit of byte 7.
  const unsigned exponent = (static_cast<unsigned>(bytes[9] & 0x7F) << 8) | bytes[8];
  const bool integerBit = (bytes[7] & 0x80) != 0;
  // An exponent of all ones is infinity or NaN. A non-zero exponent without the integer bit is
  // refused, and exponent zero is accepted whatever the integer bit holds.
  return exponent != 0x7FFF && (exponent == 0 || integerBit);
}

bool KnownRecord(std::span<const std::uint8_t, kPathRecordSize> bytes) {
  const std::uint8_t* p = bytes.data();
  const std::int32_t kind = le::ReadI32(p + RecordOffsetOf("Kind"));
  // Only kinds -1 to 3 are known.
  if (kind < path_kind::kToolCircle || kind > path_kind::kArcCcw) return false;
  // Every record of a run carries the plane in force, whatever its kind.
  const std::int32_t plane = le::ReadI32(p + RecordOffsetOf("Plane"));
  // Planes 17 to 19 are required for every kind, including straights and tool circles.
  if (plane < path_plane::kXY || plane > path_plane::kYZ) return false;
  // Reserved bytes and Colour are not checked.
  return std::all_of(std::begin(kRecordRealOffsets), std::end(kRecordRealOffsets),
                     [p](std::size_t offset) { return IsFiniteExt80(p + offset); });
}

}  // namespace

PlotHeaderBytes EncodePlotHeader(const PlotHeader& header) {
  PlotHeaderBytes bytes{};
  // Reserved60 is copied from the header, so a decoded header re-encodes byte for byte.
  for (const ExtentField& field : kExtentFields) ext80::Encode(ExtentOf(header.Extents, field), &bytes[field.Offset]);
  std::copy(header.Reserved60.begin(), header.Reserved60.end(), bytes.begin() + kReserved60);
  return bytes;
}

PlotHeader DecodePlotHeader(std::span<const std::uint8_t, kPlotHeaderSize> bytes) {
  PlotHeader header;
  for (const ExtentField& field : kExtentFields) ExtentOf(header.Extents, field) = ext80::Decode(&bytes[field.Offset]);
  std::copy_n(bytes.begin() + kReserved60, header.Reserved60.size(), header.Reserved60.begin());
  return header;
}

std::optional<PlotFile> ParsePlotFile(std::span<const std::uint8_t> bytes) {
  // 64 + 88 x 2 = 240 bytes is accepted and 239 is refused; a 64-byte file holds no records and is
  // accepted.
  if (bytes.size() < kPlotHeaderSize || (bytes.size() - kPlotHeaderSize) % kPathRecordSize != 0) return std::nullopt;
  const auto header = bytes.first<kPlotHeaderSize>();
  for (const ExtentField& field : kExtentFields) {
    // Only the six extents are checked; Reserved60 may hold any bytes.
    if (!IsFiniteExt80(&header[field.Offset])) return std::nullopt;
  }
  const std::span<const std::uint8_t> records = bytes.subspan(kPlotHeaderSize);
  for (std::size_t pos = 0; pos < records.size(); pos += kPathRecordSize) {
    // One bad record refuses the whole file.
    if (!KnownRecord(records.subspan(pos).first<kPathRecordSize>())) return std::nullopt;
  }
  // Records are kept as raw bytes, not decoded, so their reserved bytes survive a load and a later
  // save.
  return PlotFile{DecodePlotHeader(header), std::vector<std::uint8_t>(records.begin(), records.end())};
}

std::optional<PlotFile> ReadPlotFile(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  return ParsePlotFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void SavePlotFile(const std::string& path, PathStore& store, const DrawingExtents& extents) {
  // After the flush the buffer is empty and the reader gets every record from the file.
  store.Flush();
  AtomicFileWriter writer(path);
  // The empty initialiser writes Reserved60 as zeros.
  const PlotHeaderBytes header = EncodePlotHeader(PlotHeader{extents.Path(), {}});
  writer.Write(std::string_view(reinterpret_cast<const char*>(header.data()), header.size()));

  // Written in blocks of the store's read size.
  constexpr std::size_t kBlockBytes = PathStore::kReadBlockRecords * kPathRecordSize;
  std::string block;
  block.reserve(kBlockBytes);
  PathStoreReader reader(store);
  PathRecord record;
  while (reader.Next(record)) {
    const PathRecordBytes bytes = EncodePathRecord(record);
    block.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A block is written each time it reaches 8,192 records (720,896 bytes).
    if (block.size() == kBlockBytes) {
      writer.Write(block);
      block.clear();
    }
  }
  // The last partial block, which is empty when the count is a multiple of 8,192.
  writer.Write(block);
  // Commit runs only after the header and every record have been written.
  writer.Commit();
}

void LoadPlotFile(const PlotFile& plot, PathStore& store, DrawingExtents& extents) {
  // The store's buffer is kept, so unflushed records follow the loaded ones.
  store.ReplaceFileRecords(plot.Records);
  extents.SetPath(plot.Header.Extents);
}

}  // namespace osmet
