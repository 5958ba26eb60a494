/*
 * Holds the text either as a reader over a private copy of a loaded file (file_ set) or as
 * in-memory lines. Every edit first calls TakeIntoMemory, which moves all lines into lines_ and
 * drops the reader. Every load resets the view and clears the modified flag.
 */
#include "doc/headless_editor.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "base/file_chunks.h"
#include "base/posix_file.h"

namespace osmet {

HeadlessEditor::HeadlessEditor(std::string copyFile) : copyFile_(std::move(copyFile)) {}

HeadlessEditor::~HeadlessEditor() {
  // The reader over the copy goes first, then the copy itself; a failing remove is ignored.
  file_.reset();
  std::remove(copyFile_.c_str());
}

std::size_t HeadlessEditor::LineCount() const { return file_ ? file_->Program(0).LineCount() : lines_.size(); }

std::string HeadlessEditor::Line(std::size_t row) const {
  if (file_) return file_->Program(0).Line(row);
  if (row >= lines_.size()) throw std::out_of_range("HeadlessEditor: row past the end");
  return lines_[row];
}

void HeadlessEditor::LoadLines(std::vector<std::string> lines) {
  file_.reset();
  lines_ = std::move(lines);
  // An empty load still leaves one empty line, as the initial value does, so row 0 exists.
  if (lines_.empty()) lines_.emplace_back();
  Loaded();
}

void HeadlessEditor::LoadFile(const std::string& path) {
  // The copy is private: the file loaded may be rewritten while the editor
  // still shows it (the document saves the editor into the file it loaded).
  const PosixFile source(path, PosixFile::Access::Read);
  const std::int64_t size = source.Size();
  file_.reset();
  // If the copy below throws, file_ is already empty and the editor shows one empty line instead
  // of the old text.
  lines_ = {std::string()};
  PosixFile copy(copyFile_, PosixFile::Access::CreateEmpty);
  file_chunks::Copy(source, 0, size, copy, 0);
  copy.Close();
  // The whole copy, from 0 to its size, is one range, read as program 0.
  file_ = std::make_unique<FilePrograms>(copyFile_, std::vector<ByteRange>{{0, size}});
  // From here lines come from the copy; the vector stays empty until an edit.
  lines_.clear();
  Loaded();
}

void HeadlessEditor::Loaded() {
  view_.Reset();
  modified_ = false;
}

void HeadlessEditor::TakeIntoMemory() {
  if (!file_) return;
  const ProgramLineReader& reader = file_->Program(0);
  std::vector<std::string> lines;
  lines.reserve(reader.LineCount());
  // Every line of the copy is read once here, so this is where a large file's memory cost arrives.
  for (std::size_t row = 0; row < reader.LineCount(); ++row) lines.push_back(reader.Line(row));
  lines_ = std::move(lines);
  file_.reset();
}

void HeadlessEditor::InsertLine(std::size_t row, std::string line) {
  TakeIntoMemory();
  // A row equal to the line count appends at the end.
  if (row > lines_.size()) throw std::out_of_range("HeadlessEditor: row past the end");
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row), std::move(line));
  modified_ = true;
}

void HeadlessEditor::ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) {
  TakeIntoMemory();
  // At least one line must be replaced. For example, with 5 lines, firstRow 3 and count 2 replace
  // rows 3 and 4.
  if (count == 0 || firstRow + count > lines_.size()) throw std::out_of_range("HeadlessEditor: range outside the text");
  // An empty replacement becomes one empty line, so the text keeps at least one line.
  if (lines.empty()) lines.emplace_back();
  const auto first = lines_.begin() + static_cast<std::ptrdiff_t>(firstRow);
  lines_.erase(first, first + static_cast<std::ptrdiff_t>(count));
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(firstRow), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  modified_ = true;
}

}  // namespace osmet
