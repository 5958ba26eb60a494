/*
 * Draws the return mark as three lines from one foot point: a vertical stroke and two barbs rising
 * to either side, forming a down arrow.
 */
#include "gui/editor/return_mark.h"

namespace osmet {

void DrawReturnMark(QPainter& painter, int x, int y, int charWidth, int charSpacing, int lineHeight) {
  const int w = (charWidth - charSpacing) / 2;
  const int h = lineHeight;
  const int p = h % 2;
  const int foot = y + h - h / 4 - h % 3;
  painter.drawLine(x + w, y + h / 4, x + w, foot);
  painter.drawLine(x + w, foot, x + 2 * w - p, foot + p - w);
  painter.drawLine(x + w, foot, x + p, foot + p - w);
}

}  // namespace osmet
