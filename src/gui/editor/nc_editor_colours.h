#pragma once
// The colours of the editor's own marks and highlights, taken from the
// editor appearance.

#include <QColor>

#include "gui/editor/nc_editor.h"

namespace osmet {

struct NcEditor::Colours {
  QColor cursorText{128, 0, 0};
  QColor cursorBack{255, 255, 255};
  QColor executingText{255, 255, 255};
  QColor executingBack{255, 0, 0};
  QColor returnMark{128, 0, 128};
  QColor selectionText{255, 255, 255};
  bool returnMarkVisible = true;
  int characterSpacing = 0;
};

}  // namespace osmet
