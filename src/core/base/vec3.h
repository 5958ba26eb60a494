#pragma once
// A point or a direction in the machine's three axes.

#include <cstddef>

#include "base/real.h"

namespace osmet {

// X, Y, Z in that order; axis 0..2 for indexed access. In lathe mode X is
// the diameter axis and Z the spindle axis; Y is unused.
struct Vec3 {
  Real x = 0;
  Real y = 0;
  Real z = 0;

  Real& operator[](std::size_t axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  Real operator[](std::size_t axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

}  // namespace osmet
