#include "gui/app/drawing_box.h"

#include <QContextMenuEvent>
#include <QPaintEvent>
#include <QPainter>

namespace osmet {

DrawingBox::DrawingBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setMinimumSize(16, 16);
}

void DrawingBox::SetBackground(const QColor& colour) {
  background_ = colour;
  Clear();
}

void DrawingBox::Clear() {
  image_.fill(background_);
  update();
}

void DrawingBox::SetNoMouse(bool on) { setCursor(on ? Qt::BlankCursor : Qt::CrossCursor); }

void DrawingBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
  if (overlay_) overlay_(painter);
}

void DrawingBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (image_.size() == size()) return;
  image_ = QImage(size(), QImage::Format_RGB32);
  image_.fill(background_);
  Q_EMIT resized();
}

void DrawingBox::contextMenuEvent(QContextMenuEvent* event) {
  Q_EMIT popupRequested(event->globalPos());
  event->accept();
}

}  // namespace osmet
