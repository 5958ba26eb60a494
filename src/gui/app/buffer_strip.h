#pragma once
// The buffer strip above the drawing: three lines in the editor's font at the
// editor's margins, one editor line apart — the block executed last, the
// block that executes next and the one after it, as run control sends them.
// Shown only while option ShowBuffer is set.

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "options/editor_appearance.h"
#include "options/options_block.h"
#include "run/buffer_display.h"

namespace osmet {

class BufferStrip : public QWidget {
 public:
  explicit BufferStrip(QWidget* parent = nullptr);

  // The editor's font and margins; the strip is three editor lines plus the
  // editor's top margin high.
  void ApplyEditorLook(const QFont& font, const Margins& margins);
  // Visible with ShowBuffer, on the drawing's background colour.
  void ApplyOptions(const OptionsBlock& options);
  void SetLines(std::vector<BufferLine> lines);

  std::size_t LineCount() const { return lines_.size(); }
  // Line `index` as painted ("%4d  %-Ns").
  QString LineText(std::size_t index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int LineHeight() const;
  // N of the format: the characters of the editor's font across the strip.
  std::size_t Columns() const;

  Margins margins_;
  std::vector<BufferLine> lines_;
};

}  // namespace osmet
