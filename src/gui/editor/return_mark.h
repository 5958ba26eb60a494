#pragma once
// The return mark: a down arrow inside one character cell at the end of a
// line that is followed by a line break.

#include <QPainter>

namespace osmet {

// The cell's top left is (x, y); `charWidth` includes `charSpacing`.
// With w = (charWidth - charSpacing) / 2, h = lineHeight and p = h mod 2:
// a stroke from (x + w, y + h/4) down to y' = y + h - h/4 - h mod 3, and two
// barbs from its foot to (x + 2w - p, y' + p - w) and (x + p, y' + p - w).
// The pen is the painter's (one pixel, solid).
void DrawReturnMark(QPainter& painter, int x, int y, int charWidth, int charSpacing, int lineHeight);

}  // namespace osmet
