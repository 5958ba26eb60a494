/*
 * Paints a fixed-height strip of run-control lines. SetLines stores the lines and schedules a
 * repaint, and paintEvent draws each line in its own colour, one line spacing below the last.
 * ApplyEditorLook sets the height from the font and margins, so it must run again whenever the
 * font changes. Columns gives the formatter the strip's width in '0' characters.
 */
#include "gui/app/buffer_strip.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "gui/base/qt_colour.h"
#include "gui/base/qt_text.h"

namespace osmet {
namespace {

constexpr int kLinesShown = 3;

}  // namespace

BufferStrip::BufferStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BufferStrip"));
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  ApplyEditorLook(font(), margins_);
  hide();
}

void BufferStrip::ApplyEditorLook(const QFont& font, const Margins& margins) {
  setFont(font);
  margins_ = margins;
  // Three line spacings plus the top margin, with a negative margin counted as zero: a spacing of
  // 16 and a top margin of 4 give 52 pixels.
  setFixedHeight(kLinesShown * LineHeight() + std::max(margins_.Top, 0));
  update();
}

void BufferStrip::ApplyOptions(const OptionsBlock& options) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, QColorFromColour(options.Color_BackGround()));
  setPalette(colours);
  setVisible(options.ShowBuffer());
}

void BufferStrip::SetLines(std::vector<BufferLine> lines) {
  lines_ = std::move(lines);
  update();
}

QString BufferStrip::LineText(std::size_t index) const {
  return QStringFromSjis(FormatBufferLine(lines_.at(index), Columns()));
}

int BufferStrip::LineHeight() const { return std::max(fontMetrics().lineSpacing(), 1); }

std::size_t BufferStrip::Columns() const {
  // The '0' advance, kept at least 1 so the division below never divides by zero.
  const int characterWidth = std::max(fontMetrics().horizontalAdvance(QLatin1Char('0')), 1);
  // Rounds down, so 500 pixels at 8 per character give 62 columns.
  return static_cast<std::size_t>(std::max(width(), 0) / characterWidth);
}

void BufferStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int left = std::max(margins_.Left, 0);
  int baseline = std::max(margins_.Top, 0) + fontMetrics().ascent();
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    painter.setPen(QColorFromColour(lines_[index].TextColour));
    painter.drawText(left, baseline, LineText(index));
    baseline += LineHeight();
  }
}

}  // namespace osmet
