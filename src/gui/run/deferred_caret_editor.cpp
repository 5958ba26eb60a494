#include "gui/run/deferred_caret_editor.h"

namespace osmet {
namespace {

constexpr std::size_t kLinesPerRead = 256;

}  // namespace

std::string DeferredCaretEditor::Line(std::size_t row) const {
  if (row < firstLine_ || row - firstLine_ >= lines_.size()) {
    lines_ = editor_.Lines(row, kLinesPerRead);
    firstLine_ = row;
    if (lines_.empty()) return editor_.Line(row);  // past the end: whatever the widget says
  }
  return lines_[row - firstLine_];
}

void DeferredCaretEditor::Apply() const {
  if (caret_) editor_.SetCaret(*caret_);
  if (topRow_) editor_.SetTopRow(*topRow_);
  Forget();
}

void DeferredCaretEditor::Forget() const {
  caret_.reset();
  topRow_.reset();
}

void DeferredCaretEditor::SetCaret(TextPosition position) {
  // The widget keeps its caret in view: a caret set after the top row and
  // outside the rows it shows scrolls the editor again.
  if (topRow_ && (position.row < *topRow_ || position.row >= *topRow_ + editor_.VisibleRows())) topRow_.reset();
  caret_ = position;
}

void DeferredCaretEditor::LoadLines(std::vector<std::string> lines) {
  Forget();  // loading puts the caret at the start
  ForgetLines();
  editor_.LoadLines(std::move(lines));
}

void DeferredCaretEditor::InsertLine(std::size_t row, std::string line) {
  Apply();
  ForgetLines();
  editor_.InsertLine(row, std::move(line));
}

void DeferredCaretEditor::ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) {
  Apply();
  ForgetLines();
  editor_.ReplaceLines(firstRow, count, std::move(lines));
}

TextSelection DeferredCaretEditor::Selection() const {
  return caret_ ? TextSelection{*caret_, *caret_} : editor_.Selection();
}

void DeferredCaretEditor::SetSelection(TextSelection selection) {
  caret_.reset();
  editor_.SetSelection(selection);
}

std::size_t DeferredCaretEditor::TopRow() const {
  if (topRow_) return *topRow_;
  // The widget scrolls to its cursor: the top row follows the kept caret.
  Apply();
  return editor_.TopRow();
}

void DeferredCaretEditor::SetExecutingLineMode(bool on) {
  if (modeSet_ == on) return;
  modeSet_ = on;
  editor_.SetExecutingLineMode(on);
}

void DeferredCaretEditor::SetExecutingLine(std::size_t row) {
  caret_.reset();
  editor_.SetExecutingLine(row);
}

}  // namespace osmet
