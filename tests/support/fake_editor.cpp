/*
 * FakeEditor's text edits work on a vector of lines, set the modified flag and bump counters that
 * tests read. The buffer never holds zero lines: empty input becomes one empty line.
 */
#include "support/fake_editor.h"

#include <utility>

namespace osmet::test {

void FakeEditor::LoadLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // At least one line is kept, as in a freshly constructed editor.
  if (lines_.empty()) lines_.emplace_back();
  selection_ = {};
  topRow_ = 0;
  // Loading resets the selection and scroll and leaves the modified flag as it was.
  ++loads;
}

void FakeEditor::InsertLine(std::size_t row, std::string line) {
  // Row may be at most LineCount(); it is not checked.
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row), std::move(line));
  modified_ = true;
}

void FakeEditor::ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) {
  if (lines.empty()) lines.emplace_back();
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(firstRow);
  // Erases count lines, then inserts at the same row; firstRow + count must lie within the buffer.
  lines_.erase(first, first + static_cast<std::ptrdiff_t>(count));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(firstRow), lines.begin(), lines.end());
  modified_ = true;
  ++replacements;
  // Lets tests see whether the replacement happened inside a BeginUpdate/EndUpdate pair.
  updateDepthAtReplace = updateDepth;
}

void FakeEditor::Type(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  if (lines_.empty()) lines_.emplace_back();
  modified_ = true;
}

std::string FakeEditor::Joined() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // LF goes only between lines: {"a", "b"} gives "a\nb", with no trailing LF.
    if (i > 0) text += '\n';
    text += lines_[i];
  }
  return text;
}

}  // namespace osmet::test
