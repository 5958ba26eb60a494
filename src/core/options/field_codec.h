#pragma once
// The value types of the fixed binary records (parameter file, status-bar
// records) and how each one is read from and written to its bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "base/real.h"
#include "base/sjis.h"

namespace osmet {

enum class FieldType : std::uint8_t {
  Bool,    // 1 byte, 0 = false, 1 = true (any other byte reads as true)
  Byte,    // 1 byte, unsigned number
  Char,    // 1 byte, one single-byte character
  I32,     // 4 bytes, signed, little-endian
  Colour,  // 4 bytes, 0x00BBGGRR, little-endian
  Ext,     // 10 bytes, 80-bit extended real
  Str,     // a length byte and `capacity` bytes of Shift-JIS text
};

// Bytes one value of the type takes in a record.
constexpr std::size_t FieldSize(FieldType type, std::size_t capacity) {
  switch (type) {
    case FieldType::Bool:
    case FieldType::Byte:
    case FieldType::Char:
      return 1;
    case FieldType::I32:
    case FieldType::Colour:
      return 4;
    case FieldType::Ext:
      return ext80::kSize;
    case FieldType::Str:
      return capacity + 1;
  }
  return 0;
}

template <FieldType T>
struct FieldTraits;
template <>
struct FieldTraits<FieldType::Bool> {
  using Value = bool;
  using Param = bool;
};
template <>
struct FieldTraits<FieldType::Byte> {
  using Value = std::uint8_t;
  using Param = std::uint8_t;
};
template <>
struct FieldTraits<FieldType::Char> {
  using Value = char;
  using Param = char;
};
template <>
struct FieldTraits<FieldType::I32> {
  using Value = std::int32_t;
  using Param = std::int32_t;
};
template <>
struct FieldTraits<FieldType::Colour> {
  using Value = Colour;
  using Param = Colour;
};
template <>
struct FieldTraits<FieldType::Ext> {
  using Value = Real;
  using Param = Real;
};
template <>
struct FieldTraits<FieldType::Str> {
  using Value = std::string;  // Shift-JIS bytes
  using Param = std::string_view;
};

template <FieldType T>
using FieldValue = typename FieldTraits<T>::Value;
template <FieldType T>
using FieldParam = typename FieldTraits<T>::Param;

// Reads the value stored at p. A string's length byte larger than the
// capacity (a damaged file) is taken as the capacity.
template <FieldType T>
FieldValue<T> ReadField(const std::uint8_t* p, std::size_t capacity) {
  if constexpr (T == FieldType::Bool) {
    return p[0] != 0;
  } else if constexpr (T == FieldType::Byte) {
    return p[0];
  } else if constexpr (T == FieldType::Char) {
    return static_cast<char>(p[0]);
  } else if constexpr (T == FieldType::I32) {
    return le::ReadI32(p);
  } else if constexpr (T == FieldType::Colour) {
    return static_cast<Colour>(le::ReadI32(p));
  } else if constexpr (T == FieldType::Ext) {
    return ext80::Decode(p);
  } else {
    const std::size_t length = std::min<std::size_t>(p[0], capacity);
    return std::string(reinterpret_cast<const char*>(p + 1), length);
  }
}

// Writes the value at p. A string is cut to the capacity at a character
// boundary; the bytes after its new length keep what they held.
template <FieldType T>
void WriteField(std::uint8_t* p, std::size_t capacity, FieldParam<T> value) {
  if constexpr (T == FieldType::Bool) {
    p[0] = value ? 1 : 0;
  } else if constexpr (T == FieldType::Byte) {
    p[0] = value;
  } else if constexpr (T == FieldType::Char) {
    p[0] = static_cast<std::uint8_t>(value);
  } else if constexpr (T == FieldType::I32) {
    le::WriteI32(p, value);
  } else if constexpr (T == FieldType::Colour) {
    le::WriteI32(p, static_cast<std::int32_t>(value));
  } else if constexpr (T == FieldType::Ext) {
    ext80::Encode(value, p);
  } else {
    const std::string_view kept = sjis::Truncate(value, std::min<std::size_t>(capacity, 255));
    p[0] = static_cast<std::uint8_t>(kept.size());
    if (!kept.empty()) std::memmove(p + 1, kept.data(), kept.size());
  }
}

}  // namespace osmet
