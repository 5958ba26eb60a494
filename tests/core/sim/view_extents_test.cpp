/*
 * Tests DrawingExtents, which keeps two boxes, the path extents and a report copy, and widens both
 * with every point given to UpdateExtents. An empty box holds min 1000000 and max -1000000 on each
 * axis, so the first point sets both ends. ResetReport and ClearPath each empty only their own
 * box.
 */
#include "sim/view_extents.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

TEST(DrawingExtentsTest, EachCoordinateWidensItsOwnRangeAndTheReportFollows) {
  DrawingExtents extents;
  EXPECT_TRUE(extents.AxisEmpty(0));
  EXPECT_EQ(extents.Report().max, (Vec3{-1000000, -1000000, -1000000}));
  extents.UpdateExtents(5, -2, 7);
  extents.UpdateExtents({-3, 4, 7});
  EXPECT_EQ(extents.Path().max, (Vec3{5, 4, 7}));
  EXPECT_EQ(extents.Path().min, (Vec3{-3, -2, 7}));
  EXPECT_EQ(extents.Report(), extents.Path());
  EXPECT_FALSE(extents.AxisEmpty(2));

  // Rewind resets only the report copy; Clear only the path extents.
  extents.ResetReport();
  EXPECT_EQ(extents.Report().min, (Vec3{1000000, 1000000, 1000000}));
  EXPECT_EQ(extents.Path().max, (Vec3{5, 4, 7}));
  extents.ClearPath();
  EXPECT_TRUE(extents.AxisEmpty(1));
  EXPECT_EQ(extents.Report().min, (Vec3{1000000, 1000000, 1000000}));
}

}  // namespace
}  // namespace osmet
