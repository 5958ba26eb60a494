/*
 * Checks the work-coordinate text shown under the mouse in the three flat views, and that the 3-D
 * and lathe views give no text. The scale is pixels per unit, counted from the area centre, and
 * moving up the screen (a smaller pixel y) raises the vertical coordinate.
 */
#include "sim/coordinate_text.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

struct CoordinateCase {
  const char* name;
  ViewKind view;
  Real scale;
  PixelPoint mouse;
  std::optional<std::string> text;
};

// Area 800 x 600 (origin 400, 300), ViewCentre (50, 60, 40), G92 shift
// (10, 20, 30), work offset (5, 10, 15): the origin pixel shows work
// coordinates (55, 70, 55).
TEST(CoordinateTextTest, WorkCoordinatesUnderTheMouse) {
  // Right and up by one pixel at scale 2 adds half a unit to each axis. Pixel (0, 600) is 400 left
  // and 300 down of the origin, which is -100 and -75 units at scale 4, giving 55 - 100 and 70 -
  // 75. In the YZ view, 10 pixels right add to Y and 20 pixels up add to Z. At scale 0.00001, 400
  // pixels is 40,000,000 units, so X becomes -39999945 and the text runs past the field's usual
  // width.
  const CoordinateCase cases[] = {
      {"origin in XY", ViewKind::XY, 2, {400, 300}, "X      55.000 Y      70.000"},
      {"right and up", ViewKind::XY, 2, {401, 299}, "X      55.500 Y      70.500"},
      {"negative", ViewKind::XY, 4, {0, 600}, "X     -45.000 Y      -5.000"},
      {"YZ", ViewKind::YZ, 1, {410, 280}, "Y      80.000 Z      75.000"},
      {"XZ", ViewKind::XZ, 1, {390, 300}, "X      45.000 Z      55.000"},
      {"wider than the field", ViewKind::XY, 0.00001L, {0, 300}, "X-39999945.000 Y      70.000"},
      {"3-D leaves the text", ViewKind::XYZ, 1, {400, 300}, std::nullopt},
      {"lathe leaves the text", ViewKind::Lathe, 1, {400, 300}, std::nullopt},
  };
  for (const CoordinateCase& c : cases) {
    ViewState view;
    view.View = c.view;
    view.Scale = c.scale;
    view.AreaWidth = 800;
    view.AreaHeight = 600;
    view.ViewCentre = {50, 60, 40};
    // The last two arguments are the G92 shift and the work offset.
    EXPECT_EQ(CoordinateText(view, c.mouse, {10, 20, 30}, {5, 10, 15}), c.text) << c.name;
  }
}

}  // namespace
}  // namespace osmet
