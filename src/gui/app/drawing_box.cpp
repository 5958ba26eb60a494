#include "gui/app/drawing_box.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <exception>

namespace osmet {
namespace {

Colour ColourOf(const QColor& colour) {
  return static_cast<Colour>(colour.red()) | static_cast<Colour>(colour.green()) << 8 |
         static_cast<Colour>(colour.blue()) << 16;
}

}  // namespace

DrawingBox::DrawingBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setMinimumSize(16, 16);
  // The crosshair and the rubber bands follow the mouse without a button held.
  setMouseTracking(true);
  MakePicture(QSize(1, 1));
}

DrawingBox::~DrawingBox() = default;

void DrawingBox::MakePicture(const QSize& size) {
  // The canvas paints on the picture's pixels: it goes before the picture does.
  canvas_.reset();
  image_ = QImage(size, QImage::Format_RGB32);
  canvas_ = std::make_unique<QImageCanvas>(image_);
  canvas_->Fill(ColourOf(background_));
}

void DrawingBox::SetBackground(const QColor& colour) {
  background_ = colour;
  Clear();
}

void DrawingBox::Clear() {
  canvas_->Fill(ColourOf(background_));
  update();
}

void DrawingBox::SetNoMouse(bool on) { setCursor(on ? Qt::BlankCursor : Qt::CrossCursor); }

void DrawingBox::SetOverlay(const Overlay& overlay) {
  if (overlay == overlay_) return;
  overlay_ = overlay;
  update();
}

bool DrawingBox::OverlayShown() const {
  return overlay_.crosshair || overlay_.rubberLine || overlay_.rubberRectangle || overlay_.ruler;
}

void DrawingBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!OverlayShown()) {
    painter.drawImage(event->rect(), image_, event->rect());
    return;
  }
  // The overlays are exclusive-or lines: drawn on a copy, the picture keeps
  // only the drawing and nothing has to be erased.
  // A paint cannot show a message: an overlay the core cannot draw is left
  // out, and the picture alone is shown.
  QImage frame = image_.copy();
  try {
    QImageCanvas canvas(frame);
    DrawOverlay(canvas, overlay_);
  } catch (const std::exception&) {
    frame = image_;
  }
  painter.drawImage(event->rect(), frame, event->rect());
}

void DrawingBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (image_.size() == size()) return;
  MakePicture(size());
  Q_EMIT resized();
}

void DrawingBox::contextMenuEvent(QContextMenuEvent* event) {
  // The mouse's pop-up menu comes from the interaction (only when no mode is
  // armed); the keyboard's menu key opens it directly.
  if (event->reason() == QContextMenuEvent::Keyboard) Q_EMIT popupRequested(event->globalPos());
  event->accept();
}

void DrawingBox::mousePressEvent(QMouseEvent* event) {
  Q_EMIT mousePressed(event->button(), event->modifiers(), event->position().toPoint());
  event->accept();
}

void DrawingBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT mouseMoved(event->position().toPoint());
  event->accept();
}

void DrawingBox::mouseReleaseEvent(QMouseEvent* event) {
  Q_EMIT mouseReleased(event->button());
  event->accept();
}

}  // namespace osmet
