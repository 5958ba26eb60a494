#pragma once
// An EditorPort over a vector of lines that records what the core did to it.

#include <cstddef>
#include <string>
#include <vector>

#include "doc/editor_port.h"

namespace osmet::test {

class FakeEditor : public EditorPort {
 public:
  FakeEditor() = default;

  std::size_t LineCount() const override { return lines_.size(); }
  std::string Line(std::size_t row) const override { return lines_.at(row); }
  void LoadLines(std::vector<std::string> lines) override;
  void InsertLine(std::size_t row, std::string line) override;
  void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) override;

  TextPosition Caret() const override { return selection_.end; }
  void SetCaret(TextPosition position) override { selection_ = {position, position}; }
  TextSelection Selection() const override { return selection_; }
  void SetSelection(TextSelection selection) override { selection_ = selection; }

  std::size_t TopRow() const override { return topRow_; }
  void SetTopRow(std::size_t row) override { topRow_ = row; }
  std::size_t VisibleRows() const override { return visibleRows; }

  bool IsModified() const override { return modified_; }
  void SetModified(bool modified) override { modified_ = modified; }

  void SetExecutingLineMode(bool on) override { executingLineMode = on; }
  void SetExecutingLine(std::size_t row) override { executingLine = row; }

  void BeginUpdate() override { ++updateDepth; }
  void EndUpdate() override { --updateDepth; }

  // The user's typing: replaces the text and marks the editor modified.
  void Type(std::vector<std::string> lines);
  // The text as one string, lines joined with LF.
  std::string Joined() const;

  std::size_t visibleRows = 30;
  bool executingLineMode = false;
  std::size_t executingLine = 0;
  int updateDepth = 0;
  int loads = 0;
  // ReplaceLines: how often, and the update depth of the last call.
  int replacements = 0;
  int updateDepthAtReplace = 0;

 private:
  std::vector<std::string> lines_{std::string()};
  TextSelection selection_;
  std::size_t topRow_ = 0;
  bool modified_ = false;
};

}  // namespace osmet::test
