#pragma once
// The persistent data file "OsmetWin.Dat": tool offsets, work offsets and the
// retained common variables, held as the 53,312-byte image of the file. The
// layout is described once, as a table of regions; bytes the system does not
// interpret are kept as read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/real.h"

namespace osmet {

enum class StoreRegionId {
  ToolOffsets,      // records 0..1000, four values each
  WorkOffsets,      // systems 0..9, six values each
  Retained,         // not interpreted, kept as read
  Common100Values,  // #100..#199
  Common100Vacant,  // one byte per variable, 1 = vacant
  Common100Pad,
  Common500Values,  // #500..#999
  Common500Vacant,
  Common500Pad,
};

struct StoreRegion {
  StoreRegionId id;
  std::size_t offset;
  std::size_t count;        // elements
  std::size_t elementSize;  // bytes per element
  std::size_t Size() const { return count * elementSize; }
};

inline constexpr std::size_t kToolOffsetRecordCount = 1001;  // 0..1000
inline constexpr std::size_t kToolOffsetSlotCount = 4;       // H geometry, H wear, D geometry, D wear
inline constexpr std::size_t kWorkOffsetSystemCount = 10;    // 0 common, 1..6 G54..G59, 7 G92 copy
inline constexpr std::size_t kWorkOffsetAxisCount = 6;       // X, Y, Z + three unused

// The regions in file order, from offset 0 to the end without gaps.
std::span<const StoreRegion> StoreLayout();
const StoreRegion& FindStoreRegion(StoreRegionId id);

struct CommonValue {
  Real value = 0;
  bool vacant = true;
};

class PersistentStore {
 public:
  static constexpr std::size_t kImageSize = 53312;
  static constexpr std::size_t kOldImageSize = 15248;  // the older layout, converted on load
  using Image = std::array<std::uint8_t, kImageSize>;

  // All offsets 0, every common variable vacant.
  PersistentStore();

  static bool IsCommonVariable(std::int32_t number);  // #100..#199, #500..#999

  // Range-checked accessors; an index outside the table raises IndexError.
  Real ToolOffset(std::size_t record, std::size_t slot) const;
  void SetToolOffset(std::size_t record, std::size_t slot, Real value);
  Real WorkOffsetValue(std::size_t system, std::size_t axis) const;  // axis 0..5
  void SetWorkOffsetValue(std::size_t system, std::size_t axis, Real value);
  CommonValue CommonVariable(std::int32_t number) const;
  void SetCommonVariable(std::int32_t number, Real value, bool vacant);

  // Reads the data file: 15,248 bytes is the older layout, converted region by
  // region; any other size fills the image from its start (at most 53,312
  // bytes) and the rest keeps the contents of a new store. The file is read
  // completely before the store changes; failures raise IoError.
  void Load(const std::string& path);
  // Writes the 53,312 bytes atomically; failures raise IoError.
  void Save(const std::string& path) const;

  const Image& Bytes() const { return image_; }

 private:
  std::uint8_t* ElementAt(StoreRegionId id, std::size_t index);
  const std::uint8_t* ElementAt(StoreRegionId id, std::size_t index) const;

  Image image_{};
};

}  // namespace osmet
