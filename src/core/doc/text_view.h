#pragma once
// The caret, selection and top row of an editor without a widget. Moving the
// caret scrolls the view as an editor's does: a caret above the top row or
// below the last visible row brings it into view.

#include <cstddef>

#include "doc/editor_port.h"

namespace osmet {

class TextView {
 public:
  TextPosition Caret() const { return selection_.end; }
  TextSelection Selection() const { return selection_; }
  std::size_t TopRow() const { return topRow_; }

  // Empties the selection at `position`.
  void SetCaret(TextPosition position, std::size_t visibleRows) { SetSelection({position, position}, visibleRows); }
  void SetSelection(TextSelection selection, std::size_t visibleRows);
  void SetTopRow(std::size_t row) { topRow_ = row; }
  // The caret at the start, the first row on top.
  void Reset() { *this = TextView(); }

 private:
  TextSelection selection_;
  std::size_t topRow_ = 0;
};

}  // namespace osmet
