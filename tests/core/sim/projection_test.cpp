#include "sim/projection.h"

#include <gtest/gtest.h>

#include <limits>

namespace osmet {
namespace {

ViewState View(ViewKind kind, Real scale = 1) {
  ViewState view;
  view.View = kind;
  view.Scale = scale;
  view.AreaWidth = 800;
  view.AreaHeight = 600;  // origin (400, 300)
  return view;
}

struct ProjectionCase {
  const char* name;
  ViewKind view;
  Vec3 machine;
  PixelPoint pixel;
};

// Halves go to the even neighbour, each screen coordinate on its own.
TEST(ProjectionTest, ProjectsEachViewWithHalvesToEven) {
  const ProjectionCase cases[] = {
      {"XY x 2.5 to 2", ViewKind::XY, {2.5L, 0, 0}, {402, 300}},
      {"XY x 3.5 to 4", ViewKind::XY, {3.5L, 0, 0}, {404, 300}},
      {"XY x -2.5 to -2", ViewKind::XY, {-2.5L, 0, 0}, {398, 300}},
      {"XY y 0.5 to 0", ViewKind::XY, {0, 0.5L, 0}, {400, 300}},
      {"XY y 1.5 to 2, upward", ViewKind::XY, {0, 1.5L, 0}, {400, 298}},
      {"XY ignores z", ViewKind::XY, {10, 20, 30}, {410, 280}},
      {"YZ shows y and z", ViewKind::YZ, {10, 20, 30}, {420, 270}},
      {"XZ shows x and z", ViewKind::XZ, {10, 20, 30}, {410, 270}},
      // X is a diameter: X100 is 50 above the axis; Z-10 is 10 to the left.
      {"lathe X100 Z-10", ViewKind::Lathe, {100, 0, -10}, {390, 250}},
      {"lathe X5 halves to 2.5 then 2", ViewKind::Lathe, {5, 0, 0}, {400, 298}},
      // 3-D at angles 0: e = 60.0001 deg, f = 30.0001 deg. X 10 gives
      // sx = 8.66, sy = -2.4999999999..., which rounds to -2.
      {"3-D x axis", ViewKind::XYZ, {10, 0, 0}, {409, 302}},
      {"3-D z axis", ViewKind::XYZ, {0, 0, 10}, {400, 291}},
  };
  for (const ProjectionCase& c : cases) {
    const ViewState view = View(c.view);
    const PixelPoint pixel = Projection(view).PixelOf(DrawingCoordinates(view, c.machine, {}));
    EXPECT_EQ(pixel, c.pixel) << c.name << ": got (" << pixel.x << ", " << pixel.y << ")";
  }
}

TEST(ProjectionTest, DrawingCoordinatesSubtractViewCentreAndG92ThenScale) {
  ViewState view = View(ViewKind::XY, 2);
  view.ViewCentre = {10, 20, 30};
  const Vec3 d = DrawingCoordinates(view, {15, 25, 35}, {1, 2, 3});
  EXPECT_EQ(d, (Vec3{8, 6, 4}));
  view.View = ViewKind::Lathe;
  EXPECT_EQ(DrawingCoordinates(view, {15, 25, 35}, {1, 2, 3}).x, 4);
}

// Far points at the largest scale are clamped, never overflow an int.
TEST(ProjectionTest, FarPixelsAreClampedInFloatingPoint) {
  const ViewState view = View(ViewKind::XY, 1000000);
  const Projection projection(view);
  const PixelPoint far = projection.PixelOf(DrawingCoordinates(view, {999999.999L, -999999.999L, 0}, {}));
  EXPECT_EQ(far, (PixelPoint{kPixelLimit, kPixelLimit}));
  EXPECT_EQ(ClampedPixel(-1e300L), -kPixelLimit);
  EXPECT_EQ(ClampedPixel(std::numeric_limits<Real>::infinity()), kPixelLimit);
  EXPECT_EQ(ClampedPixel(std::numeric_limits<Real>::quiet_NaN()), 0);
  EXPECT_EQ(ClampedPixel(kPixelLimit - 0.5L), kPixelLimit);  // 268435455.5 rounds to the even neighbour
}

TEST(ProjectionTest, TiltForeshortensThe3DView) {
  ViewState view = View(ViewKind::XYZ);
  EXPECT_NEAR(static_cast<double>(Projection(view).SinTiltAngle()), 0.5, 1e-5);
  view.Tilt = 60;
  EXPECT_NEAR(static_cast<double>(Projection(view).SinTiltAngle()), 1.0, 1e-8);
}

}  // namespace
}  // namespace osmet
