#pragma once
// The port through which the core reaches the NC editor: the one program
// shown, as lines of Shift-JIS bytes. The GUI's editor widget implements it;
// tests use a fake.
//
// Lines are the text split at every line break, without the break: a text
// that ends with a line break has an empty last line, and an empty editor
// holds one empty line. Columns are byte offsets within a line.

#include <cstddef>
#include <string>
#include <vector>

namespace osmet {

struct TextPosition {
  std::size_t row = 0;
  std::size_t column = 0;  // bytes
  friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

// A selection from `start` up to (not including) `end`; empty when equal.
struct TextSelection {
  TextPosition start;
  TextPosition end;
  bool Empty() const { return start == end; }
  friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

class EditorPort {
 public:
  virtual ~EditorPort() = default;

  virtual std::size_t LineCount() const = 0;
  virtual std::string Line(std::size_t row) const = 0;
  // The lines from `first` on, at most `count` of them (fewer at the end of
  // the text). Editors that can read a range at once override it.
  virtual std::vector<std::string> Lines(std::size_t first, std::size_t count) const {
    std::vector<std::string> lines;
    for (std::size_t row = first; row < LineCount() && lines.size() < count; ++row) lines.push_back(Line(row));
    return lines;
  }
  // Replaces the whole text as a freshly loaded one: the undo history is
  // cleared, the caret goes to the start.
  virtual void LoadLines(std::vector<std::string> lines) = 0;
  // Loads a text file (LF or CR LF line breaks) as LoadLines loads lines.
  // Editors that can read a file without holding it twice override it.
  // Raises IoError when the file cannot be read.
  virtual void LoadFile(const std::string& path);
  // Inserts a line before `row` (row == LineCount() appends), as an edit.
  virtual void InsertLine(std::size_t row, std::string line) = 0;
  // Replaces the `count` lines from `firstRow` on (at least one; the range
  // ends within the text) by `lines`, as one edit that one undo takes back.
  // An empty list leaves one empty line. The caret stays where the edit put
  // it; callers place it afterwards.
  virtual void ReplaceLines(std::size_t firstRow, std::size_t count, std::vector<std::string> lines) = 0;

  virtual TextPosition Caret() const = 0;
  // Moves the caret and empties the selection.
  virtual void SetCaret(TextPosition position) = 0;
  virtual TextSelection Selection() const = 0;
  // Selects start..end; the caret goes to `end`.
  virtual void SetSelection(TextSelection selection) = 0;

  virtual std::size_t TopRow() const = 0;
  virtual void SetTopRow(std::size_t row) = 0;
  virtual std::size_t VisibleRows() const = 0;

  virtual bool IsModified() const = 0;
  virtual void SetModified(bool modified) = 0;

  // Executing-line mode: the row being executed is marked (run control).
  virtual void SetExecutingLineMode(bool on) = 0;
  virtual void SetExecutingLine(std::size_t row) = 0;

  // Between BeginUpdate and EndUpdate the editor does not repaint; calls nest.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
};

// Holds the editor's repainting for one scope.
class EditorBatch {
 public:
  explicit EditorBatch(EditorPort& editor) : editor_(editor) { editor_.BeginUpdate(); }
  ~EditorBatch() { editor_.EndUpdate(); }
  EditorBatch(const EditorBatch&) = delete;
  EditorBatch& operator=(const EditorBatch&) = delete;

 private:
  EditorPort& editor_;
};

}  // namespace osmet
