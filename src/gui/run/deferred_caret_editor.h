#pragma once
// The editor as run control sees it. Run control moves the caret once or
// more per block (the caret is its program counter) and scrolls the editor
// so the executing block is the second row; doing either to the text widget
// repaints and scrolls it each time, which at high speed costs far more than
// the block itself. Here the caret and the top row a run sets are kept and
// given to the widget only when the window catches up (after each slice of
// blocks, before a message, before the document changes programs) or before
// anything that depends on the widget's cursor.
//
// Lines are read from the widget a range at a time and kept until the next
// catch-up: the text cannot change while the run holds the editor, and one
// read of a range costs about as much as one read of a line.

#include <optional>
#include <vector>

#include "doc/editor_port.h"

namespace osmet {

class DeferredCaretEditor final : public EditorPort {
 public:
  explicit DeferredCaretEditor(EditorPort& editor) : editor_(editor) {}

  // Gives the kept caret, then the kept top row, to the widget; the lines
  // are read afresh from now on.
  void Flush() {
    Apply();
    modeSet_.reset();
    ForgetLines();
  }

  // The widget's text changed by other hands (the document loading a
  // program): the lines read last are stale.
  void ForgetLines() const { lines_.clear(); }

  std::size_t LineCount() const override { return editor_.LineCount(); }
  std::string Line(std::size_t row) const override;
  void LoadLines(std::vector<std::string> lines) override;
  void InsertLine(std::size_t row, std::string line) override;
  void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) override;
  TextPosition Caret() const override { return caret_ ? *caret_ : editor_.Caret(); }
  void SetCaret(TextPosition position) override;
  TextSelection Selection() const override;
  void SetSelection(TextSelection selection) override;
  std::size_t TopRow() const override;
  void SetTopRow(std::size_t row) override { topRow_ = row; }
  std::size_t VisibleRows() const override { return editor_.VisibleRows(); }
  bool IsModified() const override { return editor_.IsModified(); }
  void SetModified(bool modified) override { editor_.SetModified(modified); }
  void SetExecutingLineMode(bool on) override;
  void SetExecutingLine(std::size_t row) override;
  void BeginUpdate() override { editor_.BeginUpdate(); }
  void EndUpdate() override { editor_.EndUpdate(); }

 private:
  // Also for the const readers that depend on the widget's cursor.
  void Apply() const;
  void Forget() const;

  EditorPort& editor_;
  mutable std::optional<TextPosition> caret_;
  mutable std::optional<std::size_t> topRow_;
  // The executing-line mode given to the widget since the last flush: a run
  // sets it at every block, the widget needs it once.
  std::optional<bool> modeSet_;
  // Lines firstLine_.. of the widget as read last.
  mutable std::vector<std::string> lines_;
  mutable std::size_t firstLine_ = 0;
};

}  // namespace osmet
