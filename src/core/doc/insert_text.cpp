// NcDocument: "ﾃｷｽﾄの挿入" - the whole text of a file at the caret.

#include <algorithm>
#include <utility>

#include "base/errors.h"
#include "base/fstring.h"
#include "base/messages.h"
#include "doc/editor_text.h"
#include "doc/file_dialogs.h"
#include "doc/nc_document.h"

namespace osmet {

// The chosen file replaces the editor's selection (or goes in at the caret)
// by way of the program file. The program number stays whole: a selection
// that starts inside it starts just behind it instead.
bool NcDocument::InsertText() {
  if (CurrentProgram() == kNoProgram) return false;
  FileDialogRequest request;
  request.titleSjis = MessageText(MsgId::InsertTextTitle);
  request.filterSjis = DocumentFileFilter(op_.Options());
  request.folder = DocumentFolder();
  const std::optional<std::string> chosen = ports_.ui.ChooseFileToOpen(request);
  if (!chosen) return false;

  EditorPort& editor = ports_.editor;
  TextPosition insertion;
  try {
    SaveEditorToFile(editor, files_.program);
    TextSelection selection = editor.Selection();
    if (selection.end < selection.start) std::swap(selection.start, selection.end);
    const TextPosition numberEnd{0, std::min(dialect_.NumberEndColumn(), editor.Line(0).size())};
    selection.start = std::max(selection.start, numberEnd);
    selection.end = std::max(selection.end, selection.start);
    const std::int64_t from = EditorByteOffset(editor, selection.start);
    const std::int64_t to = EditorByteOffset(editor, selection.end);
    TFString::ReplaceRangeWithFile(files_.program, from, to - from, *chosen);
    editor.LoadFile(files_.program);
    insertion = selection.start;
  } catch (const IoError& e) {
    ports_.ui.ShowMessage(MessageKind::Error, e.Text(), MessageButtons::Ok);
    return false;
  }
  editor.SetModified(true);
  editor.SetCaret(insertion);
  return true;
}

}  // namespace osmet
