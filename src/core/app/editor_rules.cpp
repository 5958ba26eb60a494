/*
 * Implements the window-free editor rules over Shift-JIS byte columns. Positions and selections
 * that would start inside the protected number area of row 0 are moved just behind it, and the NC
 * word under a caret is found by walking character starts out to the nearest boundary characters.
 * Select all and add-cut/add-copy both go through BehindNumberArea, so both clamp the same way to
 * a first line shorter than the area.
 */
#include "app/editor_rules.h"

#include <algorithm>
#include <vector>

#include "base/sjis.h"

namespace osmet {
namespace {

// A boundary is a single-byte blank or ASCII letter; NcWordAt only ever passes character starts
// here.
bool IsWordBoundary(std::string_view line, std::size_t start) {
  if (sjis::CharLength(line, start) != 1) return false;
  const auto c = static_cast<unsigned char>(line[start]);
  return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The byte offset of each character start, in increasing order, so that the result can be searched
// with upper_bound.
std::vector<std::size_t> CharStartsOf(std::string_view line) {
  std::vector<std::size_t> starts;
  for (std::size_t pos = 0; pos < line.size(); pos = sjis::NextCharStart(line, pos)) starts.push_back(pos);
  return starts;
}

}  // namespace

bool TouchesNumberArea(TextPosition rangeStart, std::size_t numberEnd) {
  return rangeStart.row == 0 && rangeStart.column < numberEnd;
}

TextPosition BehindNumberArea(TextPosition position, std::size_t numberEnd, std::size_t firstLineLength) {
  if (!TouchesNumberArea(position, numberEnd)) return position;
  // Clamped to the first line's length: with numberEnd 5 and a first line "O12", the position
  // becomes column 3.
  return {0, std::min(numberEnd, firstLineLength)};
}

TextSelection Ordered(TextSelection selection) {
  if (selection.end < selection.start) std::swap(selection.start, selection.end);
  return selection;
}

TextSelection SelectionBehindNumberArea(TextSelection selection, std::size_t numberEnd, std::size_t firstLineLength) {
  selection = Ordered(selection);
  selection.start = BehindNumberArea(selection.start, numberEnd, firstLineLength);
  // A selection that ended inside the area has its end pulled up to the new start, so it is empty.
  selection.end = std::max(selection.end, selection.start);
  return selection;
}

TextSelection SelectAllRange(const EditorPort& editor, std::size_t numberEnd) {
  // An empty editor yields start and end {0,0}, since the first length is 0 and the area clamp
  // gives column 0.
  const std::size_t lastRow = editor.LineCount() == 0 ? 0 : editor.LineCount() - 1;
  const std::size_t firstLength = editor.LineCount() == 0 ? 0 : editor.Line(0).size();
  const TextPosition end{lastRow, editor.LineCount() == 0 ? 0 : editor.Line(lastRow).size()};
  const TextPosition start = BehindNumberArea({0, 0}, numberEnd, firstLength);
  // max keeps the end from lying before the start when all of the text lies inside the number
  // area.
  return {start, std::max(start, end)};
}

std::string FirstLineAfterDeleteRow(std::string_view line, std::size_t numberEnd) {
  return std::string(sjis::Truncate(line, numberEnd));
}

ByteSpan NcWordAt(std::string_view line, std::size_t column) {
  const std::vector<std::size_t> starts = CharStartsOf(line);
  if (starts.empty()) return {};
  // The character holding the column (the last one for a column past the end).
  const auto holding = std::upper_bound(starts.begin(), starts.end(), column);
  // upper_bound finds the first start beyond the column, and the start before it holds the column.
  // starts[0] is 0, so that start always exists.
  const std::size_t caret = static_cast<std::size_t>(holding - starts.begin()) - 1;

  std::size_t first = caret;
  while (first > 0 && !IsWordBoundary(line, starts[first])) --first;
  std::size_t next = caret + 1;
  while (next < starts.size() && !IsWordBoundary(line, starts[next])) ++next;
  // With no later boundary, the word runs to the end of the line.
  return {starts[first], next < starts.size() ? starts[next] : line.size()};
}

}  // namespace osmet
