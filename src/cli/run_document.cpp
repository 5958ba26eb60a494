/*
 * Presents the indexed copy of a document as a read-only editor and program list. The constructor
 * builds the index and, from the copy's size, the byte range of each program. ShowProgram creates
 * a line reader for a range the first time it is needed and makes it the current one. LineCount
 * and Line read through that reader, so ShowProgram must be called before any line is read; the
 * edit methods throw.
 */
#include "cli/run_document.h"

#include <stdexcept>

namespace osmet::cli {

DocumentView::DocumentView(const std::string& copy, const std::vector<IndexedProgram>& programs, ProgramDialect dialect)
    : copy_(copy, PosixFile::Access::Read), windows_(copy_) {
  std::vector<ProgramEntry> entries;
  entries.reserve(programs.size());
  for (const IndexedProgram& program : programs) {
    entries.push_back({program.entry, DisplayEntry(program.entry, dialect), program.offset});
  }
  index_.Assign(std::move(entries));
  ranges_ = index_.Ranges(copy_.Size());
  // There is one empty slot per program; ShowProgram fills a slot when that program is first
  // shown.
  readers_.resize(index_.Count());
}

const ProgramLineReader& DocumentView::Shown() const {
  // shown_ starts at 0, so before the first ShowProgram, or when there are no programs, this
  // throws instead of reading a null reader.
  const ProgramLineReader* reader = shown_ < readers_.size() ? readers_[shown_].get() : nullptr;
  if (reader == nullptr) throw std::logic_error("DocumentView: no program is shown");
  return *reader;
}

std::size_t DocumentView::LineCount() const { return Shown().LineCount(); }

std::string DocumentView::Line(std::size_t row) const { return Shown().Line(row); }

void DocumentView::LoadLines(std::vector<std::string>) {
  throw std::logic_error("DocumentView: the document of a run is not edited");
}

void DocumentView::InsertLine(std::size_t, std::string) {
  throw std::logic_error("DocumentView: the document of a run is not edited");
}

void DocumentView::ReplaceLines(std::size_t, std::size_t, std::vector<std::string>) {
  throw std::logic_error("DocumentView: the document of a run is not edited");
}

std::optional<std::size_t> DocumentView::FindProgram(std::int32_t number) const {
  const NumberLookup lookup = index_.FindNumber(number);
  if (!lookup.found) return std::nullopt;
  return static_cast<std::size_t>(lookup.index);
}

std::int32_t DocumentView::ProgramNumber(std::size_t index) const { return EntryNumber(index_.At(index).indexEntry); }

bool DocumentView::ShowProgram(std::size_t index) {
  if (index >= readers_.size()) return false;
  if (!readers_[index]) readers_[index] = std::make_unique<ProgramLineReader>(windows_, ranges_[index]);
  shown_ = index;
  // Switching programs clears the selection and scrolls back to the top row.
  selection_ = {};
  topRow_ = 0;
  return true;
}

}  // namespace osmet::cli
