#pragma once
// The drawing area: a persistent picture that the drawing is painted into
// outside paintEvent (through the Canvas port), and that paintEvent only
// copies to the screen before it draws the overlays (rubber band, ruler,
// cross-hair) on top.

#include <QImage>
#include <QWidget>
#include <functional>

namespace osmet {

class DrawingBox : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingBox(QWidget* parent = nullptr);

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  // The background the picture is cleared to (Color_BackGround).
  void SetBackground(const QColor& colour);
  // Clears the picture to the background.
  void Clear();
  // Mouse-less mode: no mouse cursor over the drawing.
  void SetNoMouse(bool on);
  // Painted over the picture on every repaint.
  void SetOverlay(std::function<void(QPainter&)> overlay) { overlay_ = std::move(overlay); }

 Q_SIGNALS:
  void popupRequested(const QPoint& globalPosition);
  // The picture was made anew for a new size: it must be drawn again.
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QImage image_;
  QColor background_{Qt::black};
  std::function<void(QPainter&)> overlay_;
};

}  // namespace osmet
