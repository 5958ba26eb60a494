#include "sim/view_extents.h"

namespace osmet {

namespace {

constexpr Real kEmptyMax = -1.7E308L;
constexpr Real kEmptyMin = 1.7E308L;
constexpr Real kReportReset = 1000000;

// A coordinate replaces a bound only when it lies strictly beyond it (as
// std::max and std::min keep their first argument on a tie or a NaN).
void TakeIn(Real& max, Real& min, Real value) {
  if (max < value) max = value;
  if (value < min) min = value;
}

}  // namespace

void DrawingExtents::UpdateExtents(Real x, Real y, Real z) {
  TakeIn(path_.max.x, path_.min.x, x);
  TakeIn(path_.max.y, path_.min.y, y);
  TakeIn(path_.max.z, path_.min.z, z);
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
