/*
 * Checks that RulerSegment turns a ruler vector into a pixel segment from the mouse point at the
 * view's scale. For example, (10, 5) at scale 2 from (100, 100) ends at (120, 90), with y growing
 * downward.
 */
#include "sim/ruler.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

TEST(RulerTest, VectorAtTheScaleFromTheMouse) {
  const struct {
    const char* name;
    ViewKind view;
    Real scale;
    RulerVector ruler;
    // Expected segment as end point then start point; a two-way ruler's vector is halved and laid
    // out on both sides of the mouse.
    PixelSegment segment;
  } cases[] = {
      {"one way", ViewKind::XY, 2, {10, 5, 0, false}, {{120, 90}, {100, 100}}},
      {"two way is halved and runs both sides", ViewKind::XY, 2, {10, 5, 0, true}, {{110, 95}, {90, 105}}},
      {"YZ shows Y and Z", ViewKind::YZ, 1, {10, 5, 7, false}, {{105, 93}, {100, 100}}},
  };
  for (const auto& c : cases) {
    ViewState view;
    view.View = c.view;
    view.Scale = c.scale;
    EXPECT_EQ(RulerSegment(view, c.ruler, {100, 100}), c.segment) << c.name;
  }
}

}  // namespace
}  // namespace osmet
