#pragma once
// The editor's line-number bar ("行番号(&N)"): row numbers to the left of the
// text, in the colours and digit count of the editor appearance.

#include <QWidget>

#include "options/editor_appearance.h"

namespace osmet {

class NcEditor;

class LineNumberArea : public QWidget {
 public:
  explicit LineNumberArea(NcEditor* editor);

  void Configure(const LineNumberBar& settings);
  const LineNumberBar& Settings() const { return settings_; }
  int WidthForText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  NcEditor* editor_;
  LineNumberBar settings_;
};

}  // namespace osmet
