#pragma once
// The 4 x 4 grid of the 16 standard colours. The foreground colour is marked
// "FG", the background "BG"; a left click chooses the foreground, a right
// click the background.

#include <QWidget>
#include <optional>

#include "settings/editor_colours.h"

namespace osmet {

class ColourGrid : public QWidget {
  Q_OBJECT

 public:
  explicit ColourGrid(QWidget* parent = nullptr);

  void SetMarks(std::optional<std::size_t> foreground, std::optional<std::size_t> background);
  std::optional<std::size_t> ForegroundMark() const { return foreground_; }
  std::optional<std::size_t> BackgroundMark() const { return background_; }
  // The cell's box, for clicks in tests.
  QRect CellBox(std::size_t cell) const;

  QSize sizeHint() const override;

 Q_SIGNALS:
  void colourChosen(std::size_t cell, ColourSide side);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  std::optional<std::size_t> foreground_;
  std::optional<std::size_t> background_;
};

}  // namespace osmet
