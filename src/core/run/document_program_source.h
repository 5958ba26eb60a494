#pragma once
// Run control's view of the document: the programs of the document (the
// macro library included) as a run moves between them, and the lines of the
// program it is in, read from the document's working file. A run reads the
// committed text, never the editor's widget, so a block costs the same with
// and without a window, and moving into a called program and back costs
// nothing but switching readers.
//
// The editor the user sees is told where the run is only when the front end
// catches up (ShowInEditor), and tells the run where to go on from at the
// start of each command (TakeFromEditor): the program it shows, its caret
// (the run's program counter) and its top row. Nothing is shown before the
// first of them: a run always starts with a command.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "doc/editor_port.h"
#include "doc/nc_document.h"
#include "doc/program_file_lines.h"
#include "doc/text_view.h"
#include "run/run_ports.h"

namespace osmet {

class DocumentProgramSource final : public EditorPort, public RunProgramSource {
 public:
  // `editor` is the editor the document loads its programs into.
  DocumentProgramSource(NcDocument& document, EditorPort& editor);

  // The editor's pending changes go into the document first; false when the
  // document refused them (it has said why) and the command must not run.
  // Then the run goes on from the program, caret and top row the editor
  // shows. Raises IoError when the working file cannot be read.
  [[nodiscard]] bool TakeFromEditor();
  // The same without committing (a display outside a run): the run reads
  // the committed text, the editor's pending changes stay where they are.
  void FollowEditor();
  // The editor shows the run's program (loading it when the run moved to
  // another), its caret, top row and executing-line mode: what the run
  // changed since the editor was last followed or shown.
  void ShowInEditor();

  // Row `row` of program `program` (program-list index) as the run reads
  // it; IndexError past the end.
  std::string ProgramLine(std::size_t program, std::size_t row) const;

  // ---- EditorPort: the run's program, read only
  std::size_t LineCount() const override;
  std::string Line(std::size_t row) const override;
  // A run never edits its program: a programming error (logic_error).
  void LoadLines(std::vector<std::string> lines) override;
  void LoadFile(const std::string& path) override;
  void InsertLine(std::size_t row, std::string line) override;
  void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) override;

  TextPosition Caret() const override { return view_.Caret(); }
  void SetCaret(TextPosition position) override {
    view_.SetCaret(position, VisibleRows());
    pending_ = true;
  }
  TextSelection Selection() const override { return view_.Selection(); }
  void SetSelection(TextSelection selection) override {
    view_.SetSelection(selection, VisibleRows());
    pending_ = true;
  }
  std::size_t TopRow() const override { return view_.TopRow(); }
  void SetTopRow(std::size_t row) override {
    view_.SetTopRow(row);
    pending_ = true;
  }
  std::size_t VisibleRows() const override { return editor_.VisibleRows(); }
  // The committed text is never modified.
  bool IsModified() const override { return false; }
  void SetModified(bool) override {}
  void SetExecutingLineMode(bool on) override {
    executingLineMode_ = on;
    pending_ = true;
  }
  void SetExecutingLine(std::size_t row) override { SetCaret({row, 0}); }
  void BeginUpdate() override {}
  void EndUpdate() override {}

  // ---- RunProgramSource
  std::optional<std::size_t> FindProgram(std::int32_t number) const override;
  std::size_t ShownProgram() const override { return shown_; }
  std::int32_t ProgramNumber(std::size_t index) const override;
  bool ShowProgram(std::size_t index) override;
  bool CommitShownProgram() override { return TakeFromEditor(); }
  bool LibraryLoaded() const override { return document_.LibraryLoaded(); }
  long DrawingProgram() const override;
  void SetDrawingProgram(long index) override { document_.SetDrawingProgram(index); }

 private:
  // Opens the working file again when the document changed it.
  void FollowDocument();
  // The reader of the program shown, kept at hand: every block asks for it.
  const ProgramLineReader& Shown() const;
  void Show(std::size_t index);

  NcDocument& document_;
  EditorPort& editor_;
  std::unique_ptr<FilePrograms> programs_;
  std::optional<std::uint64_t> generation_;  // of the working file the readers read
  std::size_t shown_ = 0;
  mutable const ProgramLineReader* shownReader_ = nullptr;
  TextView view_;
  bool executingLineMode_ = false;
  std::optional<bool> executingLineModeShown_;
  bool pending_ = false;  // the run moved since the editor was followed or shown
};

}  // namespace osmet
