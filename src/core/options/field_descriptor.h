#pragma once
// The description of one field of a fixed binary record, for lookup by name
// and for the layout checks made at compile time.

#include <cstddef>
#include <span>
#include <string_view>

#include "options/field_codec.h"

namespace osmet {

struct FieldDescriptor {
  std::string_view Name;
  std::size_t Offset;  // within the record
  FieldType Type;
  std::size_t Capacity;  // text bytes of a Str field, 0 otherwise
  int Rows;              // a grid field holds Rows x Cols values, row-major;
  int Cols;              // a single value is a 1 x 1 grid

  constexpr bool IsGrid() const { return Rows * Cols > 1; }
  constexpr std::size_t ElementSize() const { return FieldSize(Type, Capacity); }
  constexpr std::size_t Size() const { return ElementSize() * static_cast<std::size_t>(Rows * Cols); }
  constexpr std::size_t End() const { return Offset + Size(); }
};

// True when the fields are listed in ascending order of offset, no two of
// them overlap, and the last one ends exactly at the end of the record.
constexpr bool FieldsFitRecord(std::span<const FieldDescriptor> fields, std::size_t recordSize) {
  std::size_t end = 0;
  for (const FieldDescriptor& field : fields) {
    if (field.Offset < end || field.Rows < 1 || field.Cols < 1) return false;
    end = field.End();
  }
  return end == recordSize;
}

// True when no two fields bear the same name.
constexpr bool FieldNamesUnique(std::span<const FieldDescriptor> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (std::size_t j = i + 1; j < fields.size(); ++j) {
      if (fields[i].Name == fields[j].Name) return false;
    }
  }
  return true;
}

// The field of that exact name, or nullptr.
constexpr const FieldDescriptor* FindField(std::span<const FieldDescriptor> fields, std::string_view name) {
  for (const FieldDescriptor& field : fields) {
    if (field.Name == name) return &field;
  }
  return nullptr;
}

}  // namespace osmet
