#include "doc/text_view.h"

#include <algorithm>

namespace osmet {

// With 10 visible rows and row 5 on top, a caret at row 20 makes row 11 the top; zero visible rows
// counts as one.
void TextView::SetSelection(TextSelection selection, std::size_t visibleRows) {
  selection_ = selection;
  const std::size_t row = selection_.end.row;
  const std::size_t visible = std::max<std::size_t>(visibleRows, 1);
  if (row < topRow_) topRow_ = row;
  if (row >= topRow_ + visible) topRow_ = row - visible + 1;
}

}  // namespace osmet
