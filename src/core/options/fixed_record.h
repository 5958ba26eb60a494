#pragma once
// A fixed binary record held as its bytes, and the macros that give a record
// typed accessors from its field table. Accessors touch only the bytes of
// their own field, so a record that is read and written again keeps every
// byte, pads and bytes behind a string's length included.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "options/field_codec.h"

namespace osmet {

template <std::size_t Size>
class FixedRecord {
 public:
  static constexpr std::size_t kSize = Size;

  std::span<const std::uint8_t, Size> Bytes() const { return bytes_; }
  std::span<std::uint8_t, Size> MutableBytes() { return bytes_; }

  bool operator==(const FixedRecord&) const = default;

 protected:
  std::array<std::uint8_t, Size> bytes_{};
};

// Offset of one value of a grid field; raises IndexError for a row or column
// outside the grid.
std::size_t GridCellOffset(std::size_t offset, std::size_t elementSize, int rows, int cols, int row, int col);

}  // namespace osmet

// `Name()` and `SetName(value)` for a single value at `offset` of the record.
#define OSMET_SCALAR_ACCESSORS(name, offset, type, capacity)                                    \
  ::osmet::FieldValue<::osmet::FieldType::type> name() const {                                  \
    return ::osmet::ReadField<::osmet::FieldType::type>(bytes_.data() + (offset), (capacity));  \
  }                                                                                             \
  void Set##name(::osmet::FieldParam<::osmet::FieldType::type> value) {                         \
    ::osmet::WriteField<::osmet::FieldType::type>(bytes_.data() + (offset), (capacity), value); \
  }

// `Name(row, col)` and `SetName(row, col, value)` for a grid of values.
#define OSMET_GRID_ACCESSORS(name, offset, type, rows, cols)                                                          \
  ::osmet::FieldValue<::osmet::FieldType::type> name(int row, int col) const {                                        \
    return ::osmet::ReadField<::osmet::FieldType::type>(                                                              \
        bytes_.data() +                                                                                               \
            ::osmet::GridCellOffset((offset), ::osmet::FieldSize(::osmet::FieldType::type, 0), rows, cols, row, col), \
        0);                                                                                                           \
  }                                                                                                                   \
  void Set##name(int row, int col, ::osmet::FieldParam<::osmet::FieldType::type> value) {                             \
    ::osmet::WriteField<::osmet::FieldType::type>(                                                                    \
        bytes_.data() +                                                                                               \
            ::osmet::GridCellOffset((offset), ::osmet::FieldSize(::osmet::FieldType::type, 0), rows, cols, row, col), \
        0, value);                                                                                                    \
  }
