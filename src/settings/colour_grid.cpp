/*
 * Paints the grid colours as a 4 by 4 widget and labels the cells marked as foreground and
 * background. Left and right clicks on a cell become a colourChosen signal. The marks change only
 * through SetMarks; a click does not set them.
 */
#include "settings/colour_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/base/qt_colour.h"

namespace osmet {
namespace {

constexpr int kSide = 4;
constexpr int kCellPixels = 28;

}  // namespace

ColourGrid::ColourGrid(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Four cells of 28 pixels each, plus one pixel.
QSize ColourGrid::sizeHint() const { return {kSide * kCellPixels + 1, kSide * kCellPixels + 1}; }

QRect ColourGrid::CellBox(std::size_t cell) const {
  // Cells run row by row: cell 5 is column 1, row 1, with its box at (28, 28).
  const int column = static_cast<int>(cell) % kSide;
  const int row = static_cast<int>(cell) / kSide;
  return {column * kCellPixels, row * kCellPixels, kCellPixels, kCellPixels};
}

void ColourGrid::SetMarks(std::optional<std::size_t> foreground, std::optional<std::size_t> background) {
  foreground_ = foreground;
  background_ = background;
  update();
}

void ColourGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.75);
  painter.setFont(small);
  for (std::size_t cell = 0; cell < kGridColourCount; ++cell) {
    const QRect box = CellBox(cell);
    const QColor colour = QColorFromColour(kGridColours[cell].colour);
    painter.fillRect(box, colour);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    QString mark;
    if (foreground_ == cell) mark += QStringLiteral("FG");
    // A cell marked both ways shows "FG/BG".
    if (background_ == cell) mark += mark.isEmpty() ? QStringLiteral("BG") : QStringLiteral("/BG");
    if (mark.isEmpty()) continue;
    // White text on dark cells and black on light ones.
    painter.setPen(colour.lightness() < 128 ? Qt::white : Qt::black);
    painter.drawText(box, Qt::AlignCenter, mark);
  }
}

void ColourGrid::mousePressEvent(QMouseEvent* event) {
  for (std::size_t cell = 0; cell < kGridColourCount; ++cell) {
    if (!CellBox(cell).contains(event->position().toPoint())) continue;
    // Buttons other than left and right choose nothing.
    if (event->button() == Qt::LeftButton) Q_EMIT colourChosen(cell, ColourSide::Foreground);
    if (event->button() == Qt::RightButton) Q_EMIT colourChosen(cell, ColourSide::Background);
  }
}

}  // namespace osmet
