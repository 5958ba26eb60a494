// NcDocument: writing the editor back, showing a program, going to a number,
// previous and next.

#include "base/messages.h"
#include "doc/editor_text.h"
#include "doc/nc_document.h"

namespace osmet {

bool NcDocument::RefuseLine(std::size_t row) {
  {
    EditorBatch batch(ports_.editor);
    ports_.editor.SetTopRow(row > 0 ? row - 1 : 0);
    ports_.editor.SetCaret({row, 0});
  }
  ports_.ui.ShowMessage(MessageKind::Error, MessageText(MsgId::ProgramNumberInEditor), MessageButtons::Ok);
  return false;
}

// Only the first line may be a program-number line, and it must be one in
// the form the index keeps (letter, four digits, number above 0): anything
// else would change the document's programs the next time it is indexed.
bool NcDocument::CommitProgram() {
  EditorPort& editor = ports_.editor;
  const long current = CurrentProgram();
  if (current == kNoProgram || !editor.IsModified()) return true;

  const std::size_t count = editor.LineCount();
  for (std::size_t row = 1; row < count; ++row) {
    if (IsProgramNumberLine(editor.Line(row), dialect_)) return RefuseLine(row);
  }
  const std::string first = count > 0 ? editor.Line(0) : std::string();
  const auto numberLine = IsProgramNumberLine(first, dialect_) ? ReadProgramNumberLine(first) : std::nullopt;
  if (!numberLine || numberLine->rewritten) return RefuseLine(0);

  if (!editor.Line(count - 1).empty()) editor.InsertLine(count, {});
  SaveEditorToFile(editor, files_.program);
  editor.SetModified(false);
  store_.ReplaceProgram(static_cast<std::size_t>(current), files_.program, first);
  modified_ = true;
  return true;
}

bool NcDocument::ShowProgram(std::size_t index) {
  if (index >= Index().Count()) return false;
  if (static_cast<long>(index) != CurrentProgram()) {
    // Writing the editor back may move programs in the index.
    const std::uint64_t id = Index().At(index).id;
    if (!CommitProgram()) return false;
    const auto position = static_cast<std::size_t>(Index().PositionOf(id));
    store_.CopyProgram(position, files_.program);
    ports_.editor.LoadFile(files_.program);
    ports_.editor.SetModified(false);
    store_.SetCurrent(static_cast<long>(position));
  }
  currentNumber_ = EntryNumber(ports_.editor.LineCount() > 0 ? ports_.editor.Line(0) : std::string());
  {
    EditorBatch batch(ports_.editor);
    ports_.editor.SetTopRow(0);
    ports_.editor.SetCaret({0, dialect_.NumberEndColumn()});
  }
  ports_.events.ProgramShown();
  return true;
}

GoToOutcome NcDocument::GoToProgram(std::int32_t number) {
  ports_.events.ListSearchCleared();
  if (number < 1 || number > kMaxProgramNumber || !CommitProgram()) return GoToOutcome::Refused;
  const NumberLookup lookup = Index().FindNumber(number);
  if (lookup.found) {
    return ShowProgram(static_cast<std::size_t>(lookup.index)) ? GoToOutcome::Shown : GoToOutcome::Refused;
  }
  const std::size_t created = store_.InsertNewProgram(NewProgramEntry(dialect_, number));
  modified_ = true;
  ShowProgram(created);
  return GoToOutcome::Created;
}

bool NcDocument::ShowPreviousProgram() {
  if (!CommitProgram() || Index().Empty()) return false;
  const long count = static_cast<long>(Index().Count());
  const long current = CurrentProgram();
  return ShowProgram(static_cast<std::size_t>(current <= 0 ? count - 1 : current - 1));
}

bool NcDocument::ShowNextProgram() {
  if (!CommitProgram() || Index().Empty()) return false;
  const long count = static_cast<long>(Index().Count());
  const long current = CurrentProgram();
  return ShowProgram(static_cast<std::size_t>(current < 0 ? 0 : (current + 1) % count));
}

}  // namespace osmet
