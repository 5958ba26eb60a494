#pragma once
// One-pixel lines written straight into 32-bit pixels, with the rules of the
// drawing: a line paints every pixel of the segment from its start except
// its end point (in drawing order, so that the segments of a polyline meet
// without painting a joint twice), pen styles are on/off runs of pixels
// that continue from segment to segment, and exclusive-or is exact. Only
// the part inside the image is walked, so a line of any length costs what
// it shows.

#include <cstdint>
#include <span>

#include "sim/canvas.h"

namespace osmet {

struct RasterTarget {
  std::uint32_t* pixels = nullptr;
  std::int64_t stride = 0;  // pixels per row
  int width = 0;
  int height = 0;
};

struct RasterPen {
  std::uint32_t rgb = 0;  // 0x00RRGGBB
  bool exclusiveOr = false;
  // Lengths of the on and off runs in pixels, alternating, starting with
  // on; empty for a solid line.
  std::span<const int> pattern;
};

// Draws the segment from `from` to `to` (without `to`). `phase` is the
// position in the pattern at `from`; it advances by the segment's length in
// pixels.
void RasterLine(const RasterTarget& target, const RasterPen& pen, PixelPoint from, PixelPoint to, std::int64_t& phase);

}  // namespace osmet
