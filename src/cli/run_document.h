#pragma once
// DocumentView: the document of a command-line run, as the editor and the
// program list that run control reads. The document is indexed once into a
// copy in the scratch folder (the form the workbench's working file has);
// the programs are read from that copy line by line (run_program_lines.h).
// Showing a program only switches which program the view reads, so calls and
// returns cost nothing, and memory stays small for a document of any size.
//
// The view is never edited: the caret, selection, top row and the other
// editor states are plain fields, and the macro library "Macro.sys" is not
// part of the document.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/posix_file.h"
#include "cli/run_program_lines.h"
#include "doc/editor_port.h"
#include "doc/index_scanner.h"
#include "doc/program_index.h"
#include "doc/program_line.h"
#include "run/run_ports.h"

namespace osmet::cli {

class DocumentView final : public EditorPort, public RunProgramSource {
 public:
  // `copy` is the indexed copy of the document and `programs` its index.
  // No program is shown yet.
  DocumentView(const std::string& copy, const std::vector<IndexedProgram>& programs, ProgramDialect dialect);

  // ---- EditorPort
  std::size_t LineCount() const override;
  std::string Line(std::size_t row) const override;
  // The view holds the document's text only: loading, inserting or replacing
  // text is a programming error (logic_error).
  void LoadLines(std::vector<std::string> lines) override;
  void InsertLine(std::size_t row, std::string line) override;
  void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) override;

  TextPosition Caret() const override { return selection_.end; }
  void SetCaret(TextPosition position) override { selection_ = {position, position}; }
  TextSelection Selection() const override { return selection_; }
  void SetSelection(TextSelection selection) override { selection_ = selection; }
  std::size_t TopRow() const override { return topRow_; }
  void SetTopRow(std::size_t row) override { topRow_ = row; }
  std::size_t VisibleRows() const override { return kVisibleRows; }
  bool IsModified() const override { return false; }
  void SetModified(bool) override {}
  // Nothing marks the executing line of a run without a window.
  void SetExecutingLineMode(bool) override {}
  void SetExecutingLine(std::size_t) override {}
  void BeginUpdate() override {}
  void EndUpdate() override {}

  // ---- RunProgramSource
  std::optional<std::size_t> FindProgram(std::int32_t number) const override;
  std::size_t ShownProgram() const override { return shown_; }
  std::int32_t ProgramNumber(std::size_t index) const override;
  bool ShowProgram(std::size_t index) override;
  bool CommitShownProgram() override { return true; }
  bool LibraryLoaded() const override { return false; }
  long DrawingProgram() const override { return drawingProgram_; }
  void SetDrawingProgram(long index) override { drawingProgram_ = index; }

  std::size_t ProgramCount() const { return index_.Count(); }

 private:
  static constexpr std::size_t kVisibleRows = 30;

  const ProgramLineReader& Shown() const;

  PosixFile copy_;
  FileWindows windows_;
  ProgramIndex index_;
  std::vector<ByteRange> ranges_;  // in index order
  // Built when a program is first shown, and kept.
  std::vector<std::unique_ptr<ProgramLineReader>> readers_;
  std::size_t shown_ = 0;
  long drawingProgram_ = kNoProgram;

  TextSelection selection_;
  std::size_t topRow_ = 0;
};

}  // namespace osmet::cli
