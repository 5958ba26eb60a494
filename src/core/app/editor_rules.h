#pragma once
// The rules of the NC editor that need no window: the protected program
// number at the start of the first line, the NC word under the caret, and the
// ranges of the select-all, delete-row, add-cut and add-copy commands.
// Columns are byte offsets (Shift-JIS), as in EditorPort.

#include <cstddef>
#include <string>
#include <string_view>

#include "doc/editor_port.h"

namespace osmet {

// The number area is the first `numberEnd` bytes of row 0: the program
// letter and four digits (and the "/" of the second dialect). An edit whose
// range starts there is refused: a deletion from there, or an insertion
// there. An insertion just behind the area is an ordinary edit.
bool TouchesNumberArea(TextPosition rangeStart, std::size_t numberEnd);

// A position inside the number area moved just behind it (to the end of a
// first line that is shorter than the area); other positions unchanged.
TextPosition BehindNumberArea(TextPosition position, std::size_t numberEnd, std::size_t firstLineLength);

// The selection in text order (start before end).
TextSelection Ordered(TextSelection selection);

// Add-cut and add-copy: a selection (in text order) that starts inside the
// number area starts just behind it instead and is shortened by as much; it
// becomes empty when it ended inside the area.
TextSelection SelectionBehindNumberArea(TextSelection selection, std::size_t numberEnd, std::size_t firstLineLength);

// Select all: from just behind the number area to the end of the last line.
TextSelection SelectAllRange(const EditorPort& editor, std::size_t numberEnd);

// Delete row on row 0: the line cut back to its number area.
std::string FirstLineAfterDeleteRow(std::string_view line, std::size_t numberEnd);

// The NC word under a caret column: from the nearest single-byte letter or
// blank at or before the column up to (not including) the next one after it.
// In G01X12.5Y3 the column of the '2' gives X12.5 and the column of the G
// gives G01.
struct ByteSpan {
  std::size_t start = 0;
  std::size_t end = 0;
  friend bool operator==(const ByteSpan&, const ByteSpan&) = default;
};
ByteSpan NcWordAt(std::string_view line, std::size_t column);

}  // namespace osmet
