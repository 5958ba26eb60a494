#include "sim/view_extents.h"

#include <algorithm>

namespace osmet {

namespace {

constexpr Real kEmptyMax = -1.7E308L;
constexpr Real kEmptyMin = 1.7E308L;
constexpr Real kReportReset = 1000000;

}  // namespace

void DrawingExtents::UpdateExtents(Real x, Real y, Real z) {
  const Vec3 p{x, y, z};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    path_.max[axis] = std::max(path_.max[axis], p[axis]);
    path_.min[axis] = std::min(path_.min[axis], p[axis]);
  }
  report_ = path_;
}

void DrawingExtents::ClearPath() {
  path_.max = {kEmptyMax, kEmptyMax, kEmptyMax};
  path_.min = {kEmptyMin, kEmptyMin, kEmptyMin};
}

void DrawingExtents::ResetReport() {
  report_.max = {-kReportReset, -kReportReset, -kReportReset};
  report_.min = {kReportReset, kReportReset, kReportReset};
}

}  // namespace osmet
