#pragma once
// The number type of every value of the machine state, the offsets and the
// run totals, and the 10-byte extended-real codec of the binary files.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace osmet {

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64,
              "Real must be the x87 80-bit extended type: binary files hold it as 10 bytes");

namespace ext80 {

inline constexpr std::size_t kSize = 10;

// On x86 the first ten bytes of a long double are exactly the stored
// extended real (64-bit significand with explicit integer bit, 15-bit biased
// exponent, sign), little-endian; the remaining bytes are padding.
inline Real Decode(const std::uint8_t* bytes) {
  Real value = 0;
  std::memcpy(&value, bytes, kSize);
  return value;
}

inline void Encode(Real value, std::uint8_t* bytes) {
  std::memcpy(bytes, &value, kSize);
}

}  // namespace ext80

// Little-endian integers inside fixed binary layouts.
namespace le {

inline std::int32_t ReadI32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                   static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

inline void WriteI32(std::uint8_t* p, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
  p[2] = static_cast<std::uint8_t>(v >> 16);
  p[3] = static_cast<std::uint8_t>(v >> 24);
}

}  // namespace le

}  // namespace osmet
