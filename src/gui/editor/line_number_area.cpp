/*
 * Paints row numbers beside the editor's visible blocks. NcEditor supplies the first visible block
 * and each block's box in viewport coordinates. The editor reserves the width this bar reports as
 * its left viewport margin.
 */
#include "gui/editor/line_number_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>

#include "gui/base/qt_colour.h"
#include "gui/editor/nc_editor.h"

namespace osmet {
namespace {

constexpr int kPadding = 4;

}  // namespace

LineNumberArea::LineNumberArea(NcEditor* editor) : QWidget(editor), editor_(editor) {}

void LineNumberArea::Configure(const LineNumberBar& settings) {
  settings_ = settings;
  update();
}

int LineNumberArea::WidthForText() const {
  // At least one digit is reserved even when Column is zero or negative; e.g. Column 4 gives 8
  // pixels of padding plus four widths of '9'.
  const int digits = std::max(settings_.Column, 1);
  return kPadding * 2 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void LineNumberArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), QColorFromColour(settings_.BkColor));
  painter.setPen(QColorFromColour(settings_.Color));
  const int first = settings_.ZeroBase ? 0 : 1;
  const int digits = std::max(settings_.Column, 1);
  for (QTextBlock block = editor_->FirstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF box = editor_->BlockBox(block);
    // A block below the repainted rectangle ends the walk; hidden blocks and those above it are
    // skipped.
    if (box.top() > event->rect().bottom()) break;
    if (!block.isVisible() || box.bottom() < event->rect().top()) continue;
    // blockNumber is zero-based, so one is added unless ZeroBase is set.
    QString number = QString::number(block.blockNumber() + first);
    // rightJustified only pads, never truncates, so a number longer than the digit count is drawn
    // whole.
    if (settings_.ZeroLead) number = number.rightJustified(digits, QLatin1Char('0'));
    painter.drawText(QRectF(0, box.top(), width() - kPadding, fontMetrics().height()), Qt::AlignRight, number);
  }
  if (settings_.Edge) {
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(width() - 1, event->rect().top(), width() - 1, event->rect().bottom());
  }
}

}  // namespace osmet
