/*
 * Checks RasterLine, which walks a line over a buffer of 32-bit pixels with a RasterPen and
 * advances a phase that carries the dash pattern from one call to the next. The tests compare a
 * clipped draw with the same line drawn whole, check that the end point is skipped in every
 * direction, and check that exclusive-or segments toggle shared joints once.
 */
#include "gui/sim/raster_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace osmet {
namespace {

// Pixels holds a zero-filled row-major buffer, so any pixel never painted reads 0.
struct Pixels {
  Pixels(int w, int h) : width(w), height(h), data(static_cast<std::size_t>(w) * h, 0) {}
  RasterTarget Target() { return {data.data(), width, width, height}; }
  // The cast comes before the multiply, so the index is computed in size_t and not in int.
  std::uint32_t At(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  int width;
  int height;
  std::vector<std::uint32_t> data;
};

constexpr std::uint32_t kOn = 0xFF112233u;

// Only the part inside the image is walked; it must be exactly the part of
// the same line drawn whole in a larger image, pen style included.
TEST(RasterLineTest, ClippedLinesPaintExactlyTheirVisiblePixels) {
  // A fixed seed makes every failing trial repeat.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-60, 110);
  // The offset moves coordinates of -60 to 110 into 0 to 170 inside the 240-pixel image, so the
  // whole draw is never clipped. The 50-pixel window then matches the whole image's x and y 60 to
  // 109.
  constexpr int kOffset = 60;
  for (int trial = 0; trial < 2000; ++trial) {
    const PixelPoint from{coordinate(random), coordinate(random)};
    const PixelPoint to{coordinate(random), coordinate(random)};
    static constexpr int kDash[] = {5, 2, 1, 2};
    // Odd trials use the dash pattern 5, 2, 1, 2; even trials draw solid.
    const RasterPen pen{kOn, false, trial % 2 ? std::span<const int>(kDash) : std::span<const int>()};
    Pixels whole(240, 240);
    Pixels window(50, 50);
    // Starting phase is the trial number, so the pattern begins at varying offsets. The phases
    // must match afterwards, so a clipped walk still advances the phase over the line's full
    // length.
    std::int64_t phase = trial;
    RasterLine(whole.Target(), pen, {from.x + kOffset, from.y + kOffset}, {to.x + kOffset, to.y + kOffset}, phase);
    std::int64_t windowPhase = trial;
    RasterLine(window.Target(), pen, from, to, windowPhase);
    ASSERT_EQ(phase, windowPhase);
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 50; ++x) {
        ASSERT_EQ(window.At(x, y), whole.At(x + kOffset, y + kOffset))
            << "(" << from.x << "," << from.y << ")-(" << to.x << "," << to.y << ") at " << x << "," << y;
      }
    }
  }
}

// Each case is 5 steps along its major axis; the diagonal (6, 4) to (1, 1) has dx 5 and dy 3. So
// the phase advances by 5, the start pixel is painted and the end pixel is not.
TEST(RasterLineTest, EndPointIsLeftOutInDrawingOrder) {
  for (const auto& [from, to, painted, left] :
       {std::tuple{PixelPoint{1, 1}, PixelPoint{1, 6}, PixelPoint{1, 1}, PixelPoint{1, 6}},
        std::tuple{PixelPoint{1, 6}, PixelPoint{1, 1}, PixelPoint{1, 6}, PixelPoint{1, 1}},
        std::tuple{PixelPoint{6, 4}, PixelPoint{1, 1}, PixelPoint{6, 4}, PixelPoint{1, 1}}}) {
    Pixels image(8, 8);
    std::int64_t phase = 0;
    RasterLine(image.Target(), {kOn, false, {}}, from, to, phase);
    EXPECT_EQ(image.At(painted.x, painted.y), kOn);
    EXPECT_EQ(image.At(left.x, left.y), 0u);
    EXPECT_EQ(phase, 5);
  }
}

// The segments of a polyline meet without painting the joint twice, so an
// exclusive-or outline toggles every pixel once.
TEST(RasterLineTest, ExclusiveOrJointsAreToggledOnce) {
  Pixels image(8, 8);
  std::int64_t phase = 0;
  const PixelPoint corners[] = {{1, 1}, {6, 1}, {6, 6}, {1, 6}, {1, 1}};
  // Each segment leaves its end pixel for the next one. The last segment ends at (1, 1), which the
  // first segment painted, so each corner is toggled exactly once.
  for (int i = 1; i < 5; ++i) RasterLine(image.Target(), {0x00FFFFFF, true, {}}, corners[i - 1], corners[i], phase);
  for (const PixelPoint p : corners) EXPECT_EQ(image.At(p.x, p.y), 0xFFFFFFFFu) << p.x << "," << p.y;
  // The interior is never walked and keeps its 0.
  EXPECT_EQ(image.At(3, 3), 0u);
}

}  // namespace
}  // namespace osmet
