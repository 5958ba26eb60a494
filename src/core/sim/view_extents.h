#pragma once
// The extents of the drawing: the maxima and minima of X, Y, Z (machine
// coordinates) of everything drawn since the last Clear, which the automatic
// fit uses, and the copy of them that the NC report reads.

#include <cstddef>

#include "base/real.h"
#include "base/vec3.h"
#include "sim/view_state.h"

namespace osmet {

class DrawingExtents {
 public:
  DrawingExtents() {
    ClearPath();
    ResetReport();
  }

  // Takes a point into the path extents (each coordinate is compared with
  // the maximum and the minimum separately) and refreshes the report copy.
  void UpdateExtents(Real x, Real y, Real z);
  void UpdateExtents(const Vec3& p) { UpdateExtents(p.x, p.y, p.z); }

  // Clear: nothing drawn (maxima -1.7E308, minima +1.7E308).
  void ClearPath();
  // Rewind: the report copy becomes -1000000 / +1000000.
  void ResetReport();
  // Opening a plot file: the path extents become those stored in it (the
  // report copy, which belongs to the run, is left as it is).
  void SetPath(const Box3& path) { path_ = path; }

  const Box3& Path() const { return path_; }
  const Box3& Report() const { return report_; }
  // An axis whose maximum is below its minimum has taken in no point.
  bool AxisEmpty(std::size_t axis) const { return path_.max[axis] < path_.min[axis]; }

 private:
  Box3 path_;
  Box3 report_;
};

}  // namespace osmet
