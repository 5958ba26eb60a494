/*
 * Keeps tool offsets, work offsets and common variables #100-#199 and #500-#999 in one byte image
 * laid out like the data file. Values are 10-byte extended reals, and each common variable has a
 * vacant byte. Every accessor bounds-checks its index and then goes through ElementAt, which finds
 * the region by id and checks the index again. An out-of-range index or variable number throws
 * IndexError. Load rebuilds the whole image from the file, accepting the older layout too, and
 * Save writes the image as is.
 */
#include "interp/persistent_store.h"

#include <algorithm>
#include <string_view>

#include "base/atomic_file.h"
#include "base/errors.h"
#include "base/messages.h"

namespace osmet {
namespace {

// The largest size_t marks an old piece that has no place in the new layout.
constexpr std::size_t kNoPlace = static_cast<std::size_t>(-1);

// The current layout of the data file.
constexpr StoreRegion kLayout[] = {
    {StoreRegionId::ToolOffsets, 0, kToolOffsetRecordCount* kToolOffsetSlotCount, ext80::kSize},
    {StoreRegionId::WorkOffsets, 40040, kWorkOffsetSystemCount* kWorkOffsetAxisCount, ext80::kSize},
    {StoreRegionId::Retained, 40640, 6064, 1},
    {StoreRegionId::Common100Values, 46704, 100, ext80::kSize},
    {StoreRegionId::Common100Vacant, 47704, 100, 1},
    {StoreRegionId::Common100Pad, 47804, 4, 1},
    {StoreRegionId::Common500Values, 47808, 500, ext80::kSize},
    {StoreRegionId::Common500Vacant, 52808, 500, 1},
    {StoreRegionId::Common500Pad, 53308, 4, 1},
};

// Each region must start where the previous one ended. For example, the #100 values span
// 46704..47704, so 100 elements are 10 bytes each. The last region must end at kImageSize.
constexpr bool LayoutIsContiguous() {
  std::size_t next = 0;
  for (const StoreRegion& region : kLayout) {
    if (region.offset != next) return false;
    next += region.count * region.elementSize;
  }
  return next == PersistentStore::kImageSize;
}
static_assert(LayoutIsContiguous(), "the data file regions must cover the image without gaps");

// FindStoreRegion indexes kLayout by the enumeration value, so the table must list the regions in
// enumeration order.
constexpr bool LayoutFollowsRegionIds() {
  for (std::size_t i = 0; i < std::size(kLayout); ++i) {
    if (static_cast<std::size_t>(kLayout[i].id) != i) return false;
  }
  return true;
}
static_assert(LayoutFollowsRegionIds(), "FindStoreRegion indexes the table by region id");

// The older 15,248-byte layout: each piece and where it goes in the current
// one (kNoPlace: padding, dropped). Tool records 201..1000 and the retained
// region are not in it and keep the contents of a new store.
struct OldPiece {
  std::size_t oldOffset;
  std::size_t size;
  std::size_t newOffset;
};

// Old offsets map to new ones. The old work offset block at 8040 moves to 40040, and padding
// pieces are dropped.
constexpr OldPiece kOldLayout[] = {
    {0, 8040, 0},          // tool offset records 0..200
    {8040, 600, 40040},    // work offset systems 0..9
    {8640, 1000, 46704},   // #100..#199
    {9640, 100, 47704},    // their vacant flags
    {9740, 4, kNoPlace},   // padding
    {9744, 5000, 47808},   // #500..#999
    {14744, 500, 52808},   // their vacant flags
    {15244, 4, kNoPlace},  // padding
};

// The pieces must tile the old file exactly, so ImageFromFile copies every byte of it.
constexpr bool OldLayoutIsContiguous() {
  std::size_t next = 0;
  for (const OldPiece& piece : kOldLayout) {
    if (piece.oldOffset != next) return false;
    next += piece.size;
  }
  return next == PersistentStore::kOldImageSize;
}
static_assert(OldLayoutIsContiguous(), "the old data file pieces must cover the old image without gaps");

// Common variable ranges and the regions holding them.
struct CommonRange {
  std::int32_t first;
  std::int32_t last;
  StoreRegionId values;
  StoreRegionId vacant;
};

constexpr CommonRange kCommonRanges[] = {
    {100, 199, StoreRegionId::Common100Values, StoreRegionId::Common100Vacant},
    {500, 999, StoreRegionId::Common500Values, StoreRegionId::Common500Vacant},
};

// Returns null for any number outside both ranges, for example #200 or #1000.
const CommonRange* FindCommonRange(std::int32_t number) {
  const auto* it = std::find_if(std::begin(kCommonRanges), std::end(kCommonRanges), [number](const CommonRange& range) {
    return number >= range.first && number <= range.last;
  });
  return it == std::end(kCommonRanges) ? nullptr : it;
}

[[noreturn]] void ThrowOutOfRange() { throw IndexError(MessageText(MsgId::ListIndexOutOfRange)); }

// Indexes are unsigned, so a negative value converted to size_t also fails here.
void CheckIndex(std::size_t index, std::size_t count) {
  if (index >= count) ThrowOutOfRange();
}

const CommonRange& CheckedCommonRange(std::int32_t number) {
  const CommonRange* range = FindCommonRange(number);
  if (range == nullptr) ThrowOutOfRange();
  return *range;
}

// The contents of a new store: offsets 0, every common variable vacant.
PersistentStore::Image InitialImage() {
  PersistentStore::Image image{};
  for (const CommonRange& range : kCommonRanges) {
    const StoreRegion& flags = FindStoreRegion(range.vacant);
    // Every vacant byte is set to 1, so each common variable starts vacant and every value starts
    // as zero.
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(flags.offset), flags.Size(), std::uint8_t{1});
  }
  return image;
}

void CopyInto(PersistentStore::Image& image, std::string_view source, std::size_t newOffset) {
  std::copy(source.begin(), source.end(), image.begin() + static_cast<std::ptrdiff_t>(newOffset));
}

// A file of exactly the old size is remapped piece by piece. Any other file is copied from the
// start, up to kImageSize bytes. A shorter file leaves the rest of the initial image in place, and
// a longer one is cut off.
PersistentStore::Image ImageFromFile(std::string_view file) {
  PersistentStore::Image image = InitialImage();
  if (file.size() == PersistentStore::kOldImageSize) {
    for (const OldPiece& piece : kOldLayout) {
      if (piece.newOffset != kNoPlace) CopyInto(image, file.substr(piece.oldOffset, piece.size), piece.newOffset);
    }
  } else {
    CopyInto(image, file.substr(0, PersistentStore::kImageSize), 0);
  }
  return image;
}

}  // namespace

std::span<const StoreRegion> StoreLayout() { return kLayout; }

const StoreRegion& FindStoreRegion(StoreRegionId id) {
  // The table lists the regions in the order of the enumeration.
  return kLayout[static_cast<std::size_t>(id)];
}

PersistentStore::PersistentStore() : image_(InitialImage()) {}

bool PersistentStore::IsCommonVariable(std::int32_t number) { return FindCommonRange(number) != nullptr; }

std::uint8_t* PersistentStore::ElementAt(StoreRegionId id, std::size_t index) {
  const StoreRegion& region = FindStoreRegion(id);
  CheckIndex(index, region.count);
  return image_.data() + region.offset + index * region.elementSize;
}

const std::uint8_t* PersistentStore::ElementAt(StoreRegionId id, std::size_t index) const {
  // Shares the checked lookup with the non-const overload; the const result is never written
  // through.
  return const_cast<PersistentStore*>(this)->ElementAt(id, index);
}

Real PersistentStore::ToolOffset(std::size_t record, std::size_t slot) const {
  // The slot is checked against the slot count before the flat index is formed. Otherwise, an
  // oversized slot could land inside the next record and pass the region check.
  CheckIndex(slot, kToolOffsetSlotCount);
  CheckIndex(record, kToolOffsetRecordCount);
  return ext80::Decode(ElementAt(StoreRegionId::ToolOffsets, record * kToolOffsetSlotCount + slot));
}

void PersistentStore::SetToolOffset(std::size_t record, std::size_t slot, Real value) {
  CheckIndex(slot, kToolOffsetSlotCount);
  CheckIndex(record, kToolOffsetRecordCount);
  ext80::Encode(value, ElementAt(StoreRegionId::ToolOffsets, record * kToolOffsetSlotCount + slot));
}

Real PersistentStore::WorkOffsetValue(std::size_t system, std::size_t axis) const {
  CheckIndex(axis, kWorkOffsetAxisCount);
  CheckIndex(system, kWorkOffsetSystemCount);
  return ext80::Decode(ElementAt(StoreRegionId::WorkOffsets, system * kWorkOffsetAxisCount + axis));
}

void PersistentStore::SetWorkOffsetValue(std::size_t system, std::size_t axis, Real value) {
  // The same per-part check applies here: axis 3 is rejected even though system*count+3 might
  // still lie inside the region.
  CheckIndex(axis, kWorkOffsetAxisCount);
  CheckIndex(system, kWorkOffsetSystemCount);
  ext80::Encode(value, ElementAt(StoreRegionId::WorkOffsets, system * kWorkOffsetAxisCount + axis));
}

CommonValue PersistentStore::CommonVariable(std::int32_t number) const {
  const CommonRange& range = CheckedCommonRange(number);
  // The offset is the number less the first of its range. For example, #150 is element 50 of the
  // #100 values, at byte 46704 + 50 × 10 = 47204.
  const auto index = static_cast<std::size_t>(number - range.first);
  // Any nonzero vacant byte counts as vacant.
  return {ext80::Decode(ElementAt(range.values, index)), *ElementAt(range.vacant, index) != 0};
}

void PersistentStore::SetCommonVariable(std::int32_t number, Real value, bool vacant) {
  const CommonRange& range = CheckedCommonRange(number);
  const auto index = static_cast<std::size_t>(number - range.first);
  // The value is written even when the variable is marked vacant.
  ext80::Encode(value, ElementAt(range.values, index));
  *ElementAt(range.vacant, index) = vacant ? 1 : 0;
}

// The image is replaced as a whole; nothing of the previous contents survives a load.
void PersistentStore::Load(const std::string& path) { image_ = ImageFromFile(ReadWholeFile(path)); }

void PersistentStore::Save(const std::string& path) const {
  WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(image_.data()), image_.size()));
}

}  // namespace osmet
