/*
 * Converts between the editor's lines and file bytes. SplitEditorLines breaks text at each LF,
 * EditorText joins lines with CR LF, and EditorByteOffset maps a row and column to an offset in
 * that joined form, so saved files and offsets agree.
 */
#include "doc/editor_text.h"

#include <algorithm>

#include "base/atomic_file.h"
#include "base/posix_file.h"

namespace osmet {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

}  // namespace

std::vector<std::string> SplitEditorLines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
      lines.emplace_back(text);
      return lines;
    }
    // Only a CR directly before the LF is dropped; "a\r\nb" gives "a" and "b", while a lone CR
    // stays in its line.
    const std::size_t end = lf > 0 && text[lf - 1] == '\r' ? lf - 1 : lf;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(lf + 1);
  }
}

std::string EditorText(const EditorPort& editor) {
  std::string text;
  const std::size_t count = editor.LineCount();
  for (std::size_t row = 0; row < count; ++row) {
    if (row > 0) text += kLineBreak;
    text += editor.Line(row);
  }
  return text;
}

void EditorPort::LoadFile(const std::string& path) { LoadLines(SplitEditorLines(ReadWholeFile(path))); }

void SaveEditorToFile(const EditorPort& editor, const std::string& path) {
  PosixFile file(path, PosixFile::Access::CreateEmpty);
  file.WriteAt(0, EditorText(editor));
  file.Close();
}

std::int64_t EditorByteOffset(const EditorPort& editor, TextPosition position) {
  // Guards a port that reports no lines, where LineCount() - 1 would wrap around.
  if (editor.LineCount() == 0) return 0;
  // Rows past the end clamp to the last row, and columns to the line's length. For example, with
  // lines "G0" and "X1", row 1 column 9 gives 2 + 2 for the first line and its break, plus 2,
  // which is 6.
  const std::size_t row = std::min(position.row, editor.LineCount() - 1);
  std::int64_t offset = 0;
  for (std::size_t r = 0; r < row; ++r) offset += static_cast<std::int64_t>(editor.Line(r).size() + kLineBreak.size());
  const std::size_t column = std::min(position.column, editor.Line(row).size());
  return offset + static_cast<std::int64_t>(column);
}

}  // namespace osmet
