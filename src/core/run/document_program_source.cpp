/*
 * Adapts the document's committed working file to a run. The FilePrograms readers are rebuilt
 * whenever the store's generation changes, and a cached reader serves the shown program's lines.
 * Caret, selection, top row and executing-line mode changed by the run are held in a TextView and
 * flagged pending. ShowInEditor pushes that state to the real editor, while TakeFromEditor and
 * FollowEditor pull the editor's state back in. Any edit through the EditorPort interface raises
 * logic_error.
 */
#include "run/document_program_source.h"

#include <stdexcept>

#include "doc/program_line.h"

namespace osmet {

DocumentProgramSource::DocumentProgramSource(NcDocument& document, EditorPort& editor)
    : document_(document), editor_(editor) {}

bool DocumentProgramSource::TakeFromEditor() {
  // A refused commit returns before following, so the run keeps its earlier program and position.
  if (!document_.CommitProgram()) return false;
  FollowEditor();
  return true;
}

void DocumentProgramSource::FollowEditor() {
  FollowDocument();
  const long current = document_.CurrentProgram();
  // A negative current program, meaning none, falls back to program 0.
  Show(current < 0 ? 0 : static_cast<std::size_t>(current));
  view_.SetSelection(editor_.Selection(), editor_.VisibleRows());
  view_.SetTopRow(editor_.TopRow());
  // The view now matches the editor, so there is nothing to push back.
  pending_ = false;
}

void DocumentProgramSource::ShowInEditor() {
  if (!pending_) return;
  pending_ = false;
  // Loads the run's program into the editor only when it differs from the current one and is still
  // in the index.
  if (static_cast<long>(shown_) != document_.CurrentProgram() && shown_ < document_.Index().Count()) {
    document_.ShowProgram(shown_);
  }
  {
    // The braces end the batch before the executing-line mode is sent.
    EditorBatch batch(editor_);
    editor_.SetSelection(view_.Selection());
    editor_.SetTopRow(view_.TopRow());
  }
  // executingLineModeShown_ starts empty, so the first ShowInEditor always sends the mode.
  if (executingLineModeShown_ != executingLineMode_) {
    editor_.SetExecutingLineMode(executingLineMode_);
    executingLineModeShown_ = executingLineMode_;
  }
}

void DocumentProgramSource::FollowDocument() {
  const ProgramStore& store = document_.Store();
  if (programs_ && generation_ == store.Generation()) return;
  // The cached reader points into the old FilePrograms, so it is cleared before they are replaced.
  shownReader_ = nullptr;
  programs_.reset();
  programs_ = std::make_unique<FilePrograms>(store.WorkingFile(), store.Index().Ranges(store.WorkingSize()));
  generation_ = store.Generation();
}

void DocumentProgramSource::Show(std::size_t index) {
  shown_ = index;
  // Drops the cached reader; Shown() fetches the new one on its next call.
  shownReader_ = nullptr;
}

const ProgramLineReader& DocumentProgramSource::Shown() const {
  if (shownReader_ != nullptr) return *shownReader_;
  if (!programs_ || shown_ >= programs_->Count()) throw std::logic_error("DocumentProgramSource: no program is shown");
  shownReader_ = &programs_->Program(shown_);
  return *shownReader_;
}

std::string DocumentProgramSource::ProgramLine(std::size_t program, std::size_t row) const {
  if (!programs_ || program >= programs_->Count()) throw std::logic_error("DocumentProgramSource: no such program");
  return programs_->Program(program).Line(row);
}

std::size_t DocumentProgramSource::LineCount() const { return Shown().LineCount(); }

std::string DocumentProgramSource::Line(std::size_t row) const { return Shown().Line(row); }

void DocumentProgramSource::LoadLines(std::vector<std::string>) {
  throw std::logic_error("DocumentProgramSource: a run does not edit its program");
}

void DocumentProgramSource::LoadFile(const std::string&) {
  throw std::logic_error("DocumentProgramSource: a run does not edit its program");
}

void DocumentProgramSource::InsertLine(std::size_t, std::string) {
  throw std::logic_error("DocumentProgramSource: a run does not edit its program");
}

void DocumentProgramSource::ReplaceLines(std::size_t, std::size_t, std::vector<std::string>) {
  throw std::logic_error("DocumentProgramSource: a run does not edit its program");
}

std::optional<std::size_t> DocumentProgramSource::FindProgram(std::int32_t number) const {
  const NumberLookup lookup = document_.Index().FindNumber(number);
  if (!lookup.found) return std::nullopt;
  return static_cast<std::size_t>(lookup.index);
}

std::int32_t DocumentProgramSource::ProgramNumber(std::size_t index) const {
  const ProgramIndex& programs = document_.Index();
  // An index past the end yields number 0.
  return index < programs.Count() ? EntryNumber(programs.At(index).indexEntry) : 0;
}

bool DocumentProgramSource::ShowProgram(std::size_t index) {
  if (!programs_ || index >= programs_->Count()) return false;
  Show(index);
  // A program moved to starts with a reset view.
  view_.Reset();
  pending_ = true;
  return true;
}

long DocumentProgramSource::DrawingProgram() const { return document_.Index().DrawingProgram(); }

}  // namespace osmet
