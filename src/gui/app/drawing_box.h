#pragma once
// The drawing area: a persistent picture that the drawing is painted into
// outside paintEvent (through the Canvas port), and that paintEvent only
// copies to the screen, with the overlays of the interaction (crosshair,
// rubber bands, ruler) drawn over a copy so that the picture itself keeps
// only the drawing.
//
// Mouse input is reported as it comes; what it means is decided by the
// drawing's interaction.

#include <QImage>
#include <QWidget>
#include <memory>

#include "gui/sim/qimage_canvas.h"
#include "sim/interaction.h"

namespace osmet {

class DrawingBox : public QWidget {
  Q_OBJECT

 public:
  explicit DrawingBox(QWidget* parent = nullptr);
  ~DrawingBox() override;

  const QImage& Image() const { return image_; }
  // The canvas over the picture. It is made anew with the picture on every
  // resize (the drawing is then drawn again); keep no reference across one.
  Canvas& PictureCanvas() { return *canvas_; }
  // The background the picture is cleared to (Color_BackGround).
  void SetBackground(const QColor& colour);
  // Clears the picture to the background.
  void Clear();
  // Mouse-less mode: no mouse cursor over the drawing.
  void SetNoMouse(bool on);
  // Drawn over the picture on every repaint, until replaced.
  void SetOverlay(const Overlay& overlay);
  const Overlay& ShownOverlay() const { return overlay_; }

 Q_SIGNALS:
  // The keyboard's menu key: the pop-up menu at a global position.
  void popupRequested(const QPoint& globalPosition);
  // The picture was made anew for a new size: it must be drawn again.
  void resized();
  void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& at);
  void mouseMoved(const QPoint& at);
  void mouseReleased(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // A new picture of `size`, cleared, with its canvas.
  void MakePicture(const QSize& size);
  bool OverlayShown() const;

  QImage image_;
  std::unique_ptr<QImageCanvas> canvas_;
  QColor background_{Qt::black};
  Overlay overlay_;
};

}  // namespace osmet
