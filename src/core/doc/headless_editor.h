#pragma once
// The editor of a document without a window (the command line, scripts, the
// workbench's tests): the program shown as lines, with the caret, the
// selection and the top row as plain fields and a window of kVisibleRows
// rows that follows the caret as an editor's view does.
//
// A program loaded from a file is read from a private copy of that file,
// line by line, until the first edit, so that showing a program of millions
// of lines costs little memory; an edit takes the lines into memory.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "doc/editor_port.h"
#include "doc/program_file_lines.h"
#include "doc/text_view.h"

namespace osmet {

class HeadlessEditor final : public EditorPort {
 public:
  static constexpr std::size_t kVisibleRows = 30;

  // `copyFile` is the private copy of a loaded file: written at each
  // LoadFile, removed when the editor goes.
  explicit HeadlessEditor(std::string copyFile);
  ~HeadlessEditor() override;
  HeadlessEditor(const HeadlessEditor&) = delete;
  HeadlessEditor& operator=(const HeadlessEditor&) = delete;

  std::size_t LineCount() const override;
  std::string Line(std::size_t row) const override;
  void LoadLines(std::vector<std::string> lines) override;
  void LoadFile(const std::string& path) override;
  void InsertLine(std::size_t row, std::string line) override;
  void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) override;

  TextPosition Caret() const override { return view_.Caret(); }
  void SetCaret(TextPosition position) override { view_.SetCaret(position, kVisibleRows); }
  TextSelection Selection() const override { return view_.Selection(); }
  void SetSelection(TextSelection selection) override { view_.SetSelection(selection, kVisibleRows); }
  std::size_t TopRow() const override { return view_.TopRow(); }
  void SetTopRow(std::size_t row) override { view_.SetTopRow(row); }
  std::size_t VisibleRows() const override { return kVisibleRows; }
  bool IsModified() const override { return modified_; }
  void SetModified(bool modified) override { modified_ = modified; }
  // Nothing marks the executing line without a window.
  void SetExecutingLineMode(bool) override {}
  void SetExecutingLine(std::size_t) override {}
  void BeginUpdate() override {}
  void EndUpdate() override {}

 private:
  // Reads the loaded file's lines into memory before the first edit.
  void TakeIntoMemory();
  void Loaded();

  std::string copyFile_;
  std::unique_ptr<FilePrograms> file_;  // the loaded file, until the first edit
  std::vector<std::string> lines_{std::string()};
  TextView view_;
  bool modified_ = false;
};

}  // namespace osmet
