/*
 * Maps run control's program numbers and indices onto the document's program index. An unknown
 * number gives nullopt, and an index past the end gives number 0.
 */
#include "gui/run/document_program_source.h"

#include "doc/program_line.h"

namespace osmet {

std::optional<std::size_t> DocumentProgramSource::FindProgram(std::int32_t number) const {
  const NumberLookup lookup = document_.Index().FindNumber(number);
  if (!lookup.found) return std::nullopt;
  return static_cast<std::size_t>(lookup.index);
}

std::size_t DocumentProgramSource::ShownProgram() const {
  // A document always shows one of its programs once it is open.
  const long current = document_.CurrentProgram();
  // A negative current program is read as index 0.
  return current < 0 ? 0 : static_cast<std::size_t>(current);
}

std::int32_t DocumentProgramSource::ProgramNumber(std::size_t index) const {
  const ProgramIndex& programs = document_.Index();
  return index < programs.Count() ? EntryNumber(programs.At(index).indexEntry) : 0;
}

}  // namespace osmet
