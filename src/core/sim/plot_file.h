#pragma once
// The plot file (".lpt"): the path store with the path extents in front, so
// a drawing can be kept and shown again without running the program.
//
// Layout (little-endian, no signature):
//
//   offset size field       meaning
//        0   10 MaxX        path extents, machine coordinates (80-bit reals);
//       10   10 MaxY        an empty drawing keeps maxima -1.7E308 and
//       20   10 MaxZ        minima +1.7E308
//       30   10 MinX
//       40   10 MinY
//       50   10 MinZ
//       60    4 Reserved60  zero when written here; kept as read
//       64 88*n             the path records in store order (path_record.h)
//
// A file is taken only when it is whole: 64 + 88 x n bytes, every record of
// a known kind (arcs in a known plane), every real finite. A refused file
// changes nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "options/field_descriptor.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

inline constexpr std::size_t kPlotHeaderSize = 64;

inline constexpr FieldDescriptor kPlotHeaderFields[] = {
    {"MaxX", 0, FieldType::Ext, 0, 1, 1},         {"MaxY", 10, FieldType::Ext, 0, 1, 1},
    {"MaxZ", 20, FieldType::Ext, 0, 1, 1},        {"MinX", 30, FieldType::Ext, 0, 1, 1},
    {"MinY", 40, FieldType::Ext, 0, 1, 1},        {"MinZ", 50, FieldType::Ext, 0, 1, 1},
    {"Reserved60", 60, FieldType::Byte, 0, 1, 4},
};

static_assert(FieldsFitRecord(kPlotHeaderFields, kPlotHeaderSize));
static_assert(FieldNamesUnique(kPlotHeaderFields));

struct PlotHeader {
  Box3 Extents;
  std::array<std::uint8_t, 4> Reserved60{};
  friend bool operator==(const PlotHeader&, const PlotHeader&) = default;
};

using PlotHeaderBytes = std::array<std::uint8_t, kPlotHeaderSize>;

PlotHeaderBytes EncodePlotHeader(const PlotHeader& header);
PlotHeader DecodePlotHeader(std::span<const std::uint8_t, kPlotHeaderSize> bytes);

// A plot file read and checked whole: the header and the record bytes as
// they are in the file.
struct PlotFile {
  PlotHeader Header;
  std::vector<std::uint8_t> Records;  // 88 x n bytes

  std::size_t RecordCount() const { return Records.size() / kPathRecordSize; }
};

// The file's bytes as a plot file; nullopt when they are not one.
std::optional<PlotFile> ParsePlotFile(std::span<const std::uint8_t> bytes);

// Reads and checks a plot file; nullopt when it is not one. Raises IoError
// when it cannot be read.
std::optional<PlotFile> ReadPlotFile(const std::string& path);

// Writes the extents block and every record of the store (the buffer is
// written to the store file first), atomically. Raises IoError.
void SavePlotFile(const std::string& path, PathStore& store, const DrawingExtents& extents);

// Opening a plot file: its records replace those of the store file (the
// records still in the store's buffer follow them) and its extents become
// the path extents. The caller redraws.
void LoadPlotFile(const PlotFile& plot, PathStore& store, DrawingExtents& extents);

}  // namespace osmet
