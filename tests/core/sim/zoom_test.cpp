/*
 * Tests the functions that change a ViewState's scale, centre and angles: fitting the path,
 * zooming to a box, zooming up, down and by drag, panning and rotating. Each takes the state by
 * reference and returns whether it changed it; those that refuse or clamp say so through the Ui
 * passed in, which a FakeUi records. Area builds a state for a drawing area of a given size and
 * view, and Extents a DrawingExtents from a list of points. Projection and DrawingCoordinates
 * check that a fit really puts the path's box inside the area.
 */
#include "sim/zoom.h"

#include <gtest/gtest.h>

#include "base/messages.h"
#include "sim/projection.h"
#include "support/fake_ui.h"

namespace osmet {
namespace {

// The default area is 800 by 600 pixels, an aspect of 0.75, in the XY view.
ViewState Area(ViewKind kind = ViewKind::XY, int width = 800, int height = 600) {
  ViewState view;
  view.View = kind;
  view.AreaWidth = width;
  view.AreaHeight = height;
  return view;
}

DrawingExtents Extents(std::initializer_list<Vec3> points) {
  DrawingExtents extents;
  for (const Vec3& p : points) extents.UpdateExtents(p);
  return extents;
}

TEST(FitTest, OneCutAlongXFillsNineTenthsOfTheWidth) {
  ViewState view = Area();
  test::FakeUi ui;
  ASSERT_TRUE(Fit(view, Extents({{0, 0, 0}, {100, 0, 0}}), ui));
  // The cut is 100 units long and 800 pixels wide is available: 0.9 * 800 / 100 = 7.2, centred on
  // the middle of the cut at x 50.
  EXPECT_NEAR(static_cast<double>(view.Scale), 7.2, 1e-12);
  EXPECT_EQ(view.ViewCentre, (Vec3{50, 0, 0}));
  EXPECT_TRUE(ui.shown.empty());
}

TEST(FitTest, EmptyDrawingSaysSoAndChangesNothing) {
  ViewState view = Area();
  view.Scale = 3;
  const ViewState before = view;
  test::FakeUi ui;
  DrawingExtents extents = Extents({{0, 0, 0}});
  extents.ClearPath();  // Clear followed by Fit without a new run
  // With every axis empty Fit warns NoPathData once, returns false and leaves scale and centre as
  // they were.
  EXPECT_FALSE(Fit(view, extents, ui));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::NoPathData));
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(view.Scale, before.Scale);
  EXPECT_EQ(view.ViewCentre, before.ViewCentre);
}

// After a fit, every corner of the path's box is inside the area, whatever
// the view.
TEST(FitTest, BoxCornersLandInsideTheAreaInEveryView) {
  const Vec3 low{-30, 10, -80};
  const Vec3 high{120, 45, 5};
  // Every view is tried, with nonzero Turn and Tilt so that the XYZ projection is rotated.
  for (const ViewKind kind : {ViewKind::XY, ViewKind::YZ, ViewKind::XZ, ViewKind::XYZ, ViewKind::Lathe}) {
    ViewState view = Area(kind, 640, 480);
    view.Turn = 20;
    view.Tilt = -15;
    test::FakeUi ui;
    ASSERT_TRUE(Fit(view, Extents({low, high}), ui)) << static_cast<int>(kind);
    const Projection projection(view);
    for (int corner = 0; corner < 8; ++corner) {
      // Bits 0, 1 and 2 of corner choose the high or low end on x, y and z, giving the eight
      // corners of the box.
      const Vec3 p{(corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z};
      // The corner is taken into the view's coordinates and then to a pixel, the same path a drawn
      // point takes.
      const PixelPoint pixel = projection.PixelOf(DrawingCoordinates(view, p, {}));
      EXPECT_GE(pixel.x, 0) << static_cast<int>(kind);
      EXPECT_LE(pixel.x, 640) << static_cast<int>(kind);
      EXPECT_GE(pixel.y, 0) << static_cast<int>(kind);
      EXPECT_LE(pixel.y, 480) << static_cast<int>(kind);
    }
  }
}

TEST(ZoomLimitTest, ScaleLimitsAndTheirMessages) {
  test::FakeUi ui;
  // A rectangle of 0.0001 units in an 800-pixel area asks for a scale of 8,000,000.
  ViewState view = Area();
  view.Scale = 1000;
  // The box is given as left, top, right and bottom in view units.
  ASSERT_TRUE(ZoomToBox(view, {-0.05L, 0.05L, 0.05L, -0.05L}, AreaAspect(view), ui));
  // The request is clamped to kMaxScale and an Information message says so; its text spans more
  // than one line with CRLF.
  EXPECT_EQ(view.Scale, kMaxScale);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Information);
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::ZoomTooLarge));
  EXPECT_NE(ui.shown[0].text.find("\r\n"), std::string::npos);

  ui.shown.clear();
  view.Scale = 0.00012L;
  ASSERT_TRUE(ZoomDown(view, 1.5L, ui));
  // Dividing 0.00012 by 1.5 lands below kMinScale, so the scale is clamped to it and ZoomTooSmall
  // is shown.
  EXPECT_EQ(view.Scale, kMinScale);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::ZoomTooSmall));

  // Zoom up has no limit.
  ui.shown.clear();
  view.Scale = 900000;
  ASSERT_TRUE(ZoomUp(view, 1.5L));
  // 900000 * 1.5 = 1350000, taken as it is and with no message.
  EXPECT_EQ(view.Scale, 1350000);
  EXPECT_TRUE(ui.shown.empty());
}

TEST(ZoomLimitTest, ZoomScaleAtOrBelowZeroCountsAsOneAndAHalf) {
  struct Case {
    Real option;
    Real factor;
  };
  // EffectiveZoomScale turns a zoom option of zero or less into 1.5 and passes any other value
  // through; ZoomUp from scale 1 then ends at exactly that factor.
  for (const Case& c : {Case{0, 1.5L}, Case{-2, 1.5L}, Case{2, 2}, Case{1.5L, 1.5L}}) {
    EXPECT_EQ(EffectiveZoomScale(c.option), c.factor);
    ViewState view = Area();
    ZoomUp(view, c.option);
    EXPECT_EQ(view.Scale, c.factor);
  }
}

TEST(ZoomLimitTest, NothingHappensInAnAreaUnderTwoPixels) {
  // A width or height of 1 or 0 is under two pixels; every function then returns false, changes
  // nothing and shows no message.
  for (const auto& [width, height] : {std::pair{1, 600}, std::pair{800, 1}, std::pair{0, 0}}) {
    ViewState view = Area(ViewKind::XY, width, height);
    const ViewState before = view;
    test::FakeUi ui;
    EXPECT_FALSE(Fit(view, Extents({{0, 0, 0}, {100, 0, 0}}), ui));
    EXPECT_FALSE(Pan(view, {0, 0}, {10, 10}, ui));
    EXPECT_FALSE(ZoomToBox(view, {-10, 10, 10, -10}, 0.75L, ui));
    EXPECT_FALSE(ZoomUp(view, 1.5L));
    EXPECT_FALSE(ZoomDown(view, 1.5L, ui));
    EXPECT_FALSE(Rotate(view, 1, 1, ui));
    EXPECT_EQ(view.Scale, before.Scale);
    EXPECT_EQ(view.ViewCentre, before.ViewCentre);
    EXPECT_EQ(view.Tilt, before.Tilt);
    EXPECT_TRUE(ui.shown.empty());
  }
}

TEST(ZoomToBoxTest, RectangleIsWidenedToTheAreaShape) {
  ViewState view = Area();  // aspect 0.75
  test::FakeUi ui;
  // A tall rectangle: 100 wide, 300 high (units at scale 1).
  ASSERT_TRUE(ZoomToBox(view, {0, 300, 100, 0}, AreaAspect(view), ui));
  // The rectangle is 100 wide and 300 high, an aspect of 3, taller than the area's 0.75, so its
  // width grows to 300 / 0.75 = 400 around x 50. 800 pixels over 400 units gives scale 2, and
  // CentreOnViewBox moves the centre to the middle of the new ViewBox.
  CentreOnViewBox(view);
  // Widened to 400 x 300 around the middle (50, 150).
  EXPECT_EQ(view.Scale, 2);
  // 50 - 200 = -150 and 50 + 200 = 250.
  EXPECT_EQ(view.ViewBox.min.x, -150);
  EXPECT_EQ(view.ViewBox.max.x, 250);
  EXPECT_EQ(view.ViewCentre.x, 50);
  EXPECT_EQ(view.ViewCentre.y, 150);
}

TEST(ZoomToBoxTest, AxisNotShownKeepsItsRange) {
  ViewState view = Area(ViewKind::XY);
  view.ViewBox.min.z = -7;
  view.ViewBox.max.z = 3;
  test::FakeUi ui;
  ASSERT_TRUE(ZoomToBox(view, {-40, 30, 40, -30}, AreaAspect(view), ui));
  // The XY view does not show z, so the box's z range stays as it was.
  EXPECT_EQ(view.ViewBox.min.z, -7);
  EXPECT_EQ(view.ViewBox.max.z, 3);
}

// The drawing follows the mouse and the scale stays.
TEST(PanTest, DrawingFollowsTheMouse) {
  struct Case {
    ViewKind view;
    PixelPoint from;
    PixelPoint to;
    Vec3 centre;
  };
  // Dragging moves the centre against the mouse by the distance divided by the scale. In XY and XZ
  // the vertical screen axis is y or z. In the lathe view it is the radius on x, counted twice as
  // diameter, and the horizontal axis is z.
  const Case cases[] = {
      {ViewKind::XY, {100, 100}, {110, 100}, {-5, 0, 0}},  // right by 10 px at scale 2
      {ViewKind::XY, {100, 100}, {100, 90}, {0, -5, 0}},   // up by 10 px
      {ViewKind::XZ, {100, 100}, {100, 90}, {0, 0, -5}},
      {ViewKind::Lathe, {100, 100}, {100, 90}, {-10, 0, 0}},  // up by 10 px of radius = 20 of diameter
      {ViewKind::Lathe, {100, 100}, {110, 100}, {0, 0, -5}},
  };
  for (const Case& c : cases) {
    ViewState view = Area(c.view);
    view.Scale = 2;
    test::FakeUi ui;
    ASSERT_TRUE(Pan(view, c.from, c.to, ui));
    EXPECT_NEAR(static_cast<double>(view.Scale), 2, 1e-12);
    // Each axis is compared within 1e-9, so rounding from the pixel division does not matter.
    for (std::size_t axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(static_cast<double>(view.ViewCentre[axis]), static_cast<double>(c.centre[axis]), 1e-9)
          << static_cast<int>(c.view) << " axis " << axis;
    }
  }
}

TEST(RotateTest, RotationChangesTheAnglesAndResetZeroesThem) {
  ViewState view = Area(ViewKind::XYZ);
  test::FakeUi ui;
  // From zero angles, Rotate with -2.5 and 4 leaves Tilt at -2.5 and Turn at 4; RotateReset puts
  // both back to zero.
  ASSERT_TRUE(Rotate(view, -2.5L, 4, ui));
  EXPECT_EQ(view.Tilt, -2.5L);
  EXPECT_EQ(view.Turn, 4);
  ASSERT_TRUE(RotateReset(view, ui));
  EXPECT_EQ(view.Tilt, 0);
  EXPECT_EQ(view.Turn, 0);
}

TEST(DragZoomTest, EachStepMultipliesOrDividesByATenthOfZoomScalePlusOne) {
  ViewState view = Area();
  test::FakeUi ui;
  // The factor is 1 + 1.5 / 10 = 1.15: zooming in multiplies scale 1 by it.
  ASSERT_TRUE(DragZoom(view, 1.5L, true, ui));
  EXPECT_NEAR(static_cast<double>(view.Scale), 1.15, 1e-12);
  // Zooming out divides 1.15 by the same factor, back to 1.
  ASSERT_TRUE(DragZoom(view, 1.5L, false, ui));
  EXPECT_NEAR(static_cast<double>(view.Scale), 1.0, 1e-12);
}

}  // namespace
}  // namespace osmet
