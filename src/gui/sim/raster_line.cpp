/*
 * Walks a one-pixel line in integer steps along its longer, major axis. It first cuts the step
 * range down to the steps whose pixel falls inside the target, so only visible pixels are visited.
 * The pen's on/off runs are unrolled into a table of at most 64 entries, indexed by the caller's
 * phase. The function advances that phase by the segment's full length, whether or not the segment
 * is drawn.
 */
#include "gui/sim/raster_line.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace osmet {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;
constexpr std::size_t kMaxPeriod = 64;

// floor(a / b) and ceil(a / b) for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
// FloorDiv(-3, 2) is -2 where plain division gives -1, and CeilDiv(3, 2) = -FloorDiv(-3, 2) = 2.
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// The steps i (0 <= i < n) at which start + sign * i lies in 0..size-1.
void ClipMajor(std::int64_t start, std::int64_t sign, std::int64_t size, std::int64_t& first, std::int64_t& last) {
  // Only narrows first and last, never widens them. Example: start 5, sign -1 and size 10 keep
  // steps up to 5, the step that reaches column 0.
  if (sign > 0) {
    first = std::max(first, -start);
    last = std::min(last, size - 1 - start);
  } else {
    first = std::max(first, start - (size - 1));
    last = std::min(last, start);
  }
}

}  // namespace

void RasterLine(const RasterTarget& target, const RasterPen& pen, PixelPoint from, PixelPoint to, std::int64_t& phase) {
  const std::int64_t dx = static_cast<std::int64_t>(to.x) - from.x;
  const std::int64_t dy = static_cast<std::int64_t>(to.y) - from.y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const std::int64_t n = xMajor ? std::llabs(dx) : std::llabs(dy);  // pixels of the segment
  const std::int64_t startPhase = phase;
  // The phase advances by the whole length, clipped or not, so a later segment continues the
  // pattern at the right place.
  phase += n;
  // A zero-length segment paints nothing, because its only pixel is the end point, which is left
  // out.
  if (n == 0) return;

  const std::int64_t majorStart = xMajor ? from.x : from.y;
  const std::int64_t minorStart = xMajor ? from.y : from.x;
  const std::int64_t majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const std::int64_t minorDelta = xMajor ? dy : dx;
  const std::int64_t minorSign = minorDelta >= 0 ? 1 : -1;
  const std::int64_t m = std::llabs(minorDelta);
  const std::int64_t majorSize = xMajor ? target.width : target.height;
  const std::int64_t minorSize = xMajor ? target.height : target.width;

  // Step i paints major = start + i, minor = start + floor((2im + n) / 2n).
  std::int64_t first = 0;
  // The last step is n - 1, since step n would be the end point.
  std::int64_t last = n - 1;
  ClipMajor(majorStart, majorSign, majorSize, first, last);
  // The minor offset must stay within lowOffset..highOffset.
  const std::int64_t lowOffset = minorSign > 0 ? -minorStart : minorStart - (minorSize - 1);
  const std::int64_t highOffset = minorSign > 0 ? minorSize - 1 - minorStart : minorStart;
  // low exceeds high only when the target has no pixels along the minor axis.
  if (lowOffset > highOffset) return;
  if (m == 0) {
    // With m zero the offset stays 0, so the whole line is either inside or outside on the minor
    // axis.
    if (lowOffset > 0 || highOffset < 0) return;
  } else {
    // From floor((2im + n) / 2n) >= low follows i >= (2n*low - n) / 2m, rounded up; the upper
    // bound comes from the same formula with high + 1, taking one step less.
    first = std::max(first, CeilDiv(2 * n * lowOffset - n, 2 * m));
    last = std::min(last, CeilDiv(2 * n * (highOffset + 1) - n, 2 * m) - 1);
  }
  if (first > last) return;

  // The pattern as a table of on pixels over one period.
  std::array<bool, kMaxPeriod> on{};
  // Without a pattern, the table has one entry that is always on.
  std::size_t period = 1;
  on[0] = true;
  if (!pen.pattern.empty()) {
    period = 0;
    bool drawing = true;
    for (const int run : pen.pattern) {
      // Entries past 64 are cut off, and a run of zero or less adds nothing.
      for (int k = 0; k < run && period < kMaxPeriod; ++k) on[period++] = drawing;
      drawing = !drawing;
    }
    // A pattern whose runs add up to nothing paints nothing.
    if (period == 0) return;
  }
  // The modulo is made non-negative, so a negative phase still lands in 0..period-1.
  std::size_t patternAt = static_cast<std::size_t>(
      ((startPhase + first) % static_cast<std::int64_t>(period) + static_cast<std::int64_t>(period)) %
      static_cast<std::int64_t>(period));

  const std::int64_t twoN = 2 * n;
  // offset and remainder hold the quotient and remainder of (2im + n) / 2n for i = first. The loop
  // then adds 2m per step instead of dividing. Example: n 4 and m 1 give the offsets 0, 0, 1, 1.
  const std::int64_t numerator = 2 * first * m + n;
  std::int64_t offset = numerator / twoN;
  std::int64_t remainder = numerator % twoN;
  std::int64_t major = majorStart + majorSign * first;
  // Only the RGB bits are used, so exclusive-or does not touch alpha, which is then set opaque.
  const std::uint32_t colour = pen.rgb & 0x00FFFFFFu;
  for (std::int64_t i = first; i <= last; ++i) {
    if (on[patternAt]) {
      const std::int64_t minor = minorStart + minorSign * offset;
      const std::int64_t x = xMajor ? major : minor;
      const std::int64_t y = xMajor ? minor : major;
      // The clipping above keeps x and y inside the target.
      std::uint32_t& pixel = target.pixels[y * target.stride + x];
      pixel = pen.exclusiveOr ? (pixel ^ colour) | kOpaque : colour | kOpaque;
    }
    if (++patternAt == period) patternAt = 0;
    major += majorSign;
    remainder += 2 * m;
    if (remainder >= twoN) {
      remainder -= twoN;
      ++offset;
    }
  }
}

}  // namespace osmet
