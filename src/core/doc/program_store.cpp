/*
 * Keeps the working file's bytes and the offsets in its program index in step. Each change bumps
 * the generation, edits a byte range through TFString, then shifts the offsets of the programs
 * behind the edited point by the change in length and updates the index entries. A program's range
 * comes from the index and the file's current size, so it is read before any bytes move. New
 * programs are placed by their index entry, in front of the program that follows them in the
 * index, so the file keeps the index's order.
 */
#include "doc/program_store.h"

#include <algorithm>
#include <array>

#include "base/file_chunks.h"
#include "base/fstring.h"
#include "base/posix_file.h"
#include "base/sjis.h"

namespace osmet {
namespace {

// ProgramHead reads at most this many bytes and keeps at most one fewer.
constexpr std::size_t kHeadRead = 100;

}  // namespace

std::int64_t ProgramStore::WorkingSize() const { return TFString::FileSizeOf(workingFile_); }

ByteRange ProgramStore::Range(std::size_t index) const { return index_.Range(index, WorkingSize()); }

void ProgramStore::CopyProgram(std::size_t index, const std::string& target) const {
  const ByteRange range = Range(index);
  TFString::CopyRangeToFile(workingFile_, range.start, range.length, target);
}

std::string ProgramStore::ProgramHead(std::size_t index) const {
  const ByteRange range = Range(index);
  const PosixFile file(workingFile_, PosixFile::Access::Read);
  std::array<char, kHeadRead> buffer{};
  const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(range.length, kHeadRead));
  std::string_view head(buffer.data(), file.ReadAt(range.start, std::span(buffer.data(), wanted)));
  // Only a full 100-byte read is cut, to 99 bytes, by sjis::Truncate so no character is split; a
  // shorter read is kept whole, and either is then cut at the first NUL.
  if (head.size() == kHeadRead) head = sjis::Truncate(head, kHeadRead - 1);
  return std::string(head.substr(0, head.find('\0')));
}

std::size_t ProgramStore::ReplaceProgram(std::size_t index, const std::string& source, const std::string& indexEntry) {
  ++generation_;
  const ByteRange range = Range(index);
  const std::int64_t newLength = TFString::FileSizeOf(source);
  TFString::ReplaceRangeWithFile(workingFile_, range.start, range.length, source);
  // Programs from the old end on move by the change in length: a 40-byte program replaced by 55
  // bytes moves them 15 bytes later.
  index_.ShiftFrom(range.start + range.length, newLength - range.length);
  index_.SetFromLibrary(index, false);
  return index_.Rename(index, indexEntry, DisplayEntry(indexEntry, dialect_));
}

std::size_t ProgramStore::InsertProgram(const std::string& source, const std::string& indexEntry) {
  ++generation_;
  const std::int64_t at = InsertionOffset(indexEntry);
  const std::int64_t length = TFString::FileSizeOf(source);
  TFString::ReplaceRangeWithFile(workingFile_, at, 0, source);
  return Inserted(indexEntry, at, length);
}

std::size_t ProgramStore::InsertNewProgram(const std::string& indexEntry) {
  ++generation_;
  const std::int64_t at = InsertionOffset(indexEntry);
  const std::string line = indexEntry + "\r\n";
  TFString::ReplaceRange(workingFile_, at, 0, line);
  return Inserted(indexEntry, at, static_cast<std::int64_t>(line.size()));
}

std::int64_t ProgramStore::InsertionOffset(const std::string& indexEntry) const {
  const std::size_t follower = index_.PositionFor(indexEntry);
  return follower < index_.Count() ? index_.At(follower).offset : WorkingSize();
}

std::size_t ProgramStore::Inserted(const std::string& indexEntry, std::int64_t offset, std::int64_t length) {
  // Offsets are shifted before the new entry is added, so the program that stood at `offset` moves
  // behind the new bytes while the new entry keeps `offset`.
  index_.ShiftFrom(offset, length);
  return index_.Insert(MakeEntry(indexEntry, offset));
}

void ProgramStore::RemoveProgram(std::size_t index) {
  ++generation_;
  const ByteRange range = Range(index);
  TFString::ReplaceRange(workingFile_, range.start, range.length, {});
  index_.Remove(index);
  // Programs after the removed bytes move back by its length; the removed entry is gone from the
  // index before the shift.
  index_.ShiftFrom(range.start + range.length, -range.length);
}

void ProgramStore::Reset(ProgramDialect dialect, const std::vector<IndexedProgram>& programs) {
  ++generation_;
  dialect_ = dialect;
  std::vector<ProgramEntry> entries;
  entries.reserve(programs.size());
  for (const IndexedProgram& program : programs) entries.push_back(MakeEntry(program.entry, program.offset));
  index_.Assign(std::move(entries));
}

void ProgramStore::AppendLibrary(const std::string& copy, const std::vector<IndexedProgram>& programs) {
  ++generation_;
  if (programs.empty()) return;
  // Bytes in front of the copy's first program belong to no program and are not appended.
  const std::int64_t from = programs.front().offset;
  std::int64_t base = 0;
  {
    const PosixFile input(copy, PosixFile::Access::Read);
    PosixFile output(workingFile_, PosixFile::Access::ReadWrite);
    base = output.Size();
    file_chunks::Copy(input, from, input.Size() - from, output, base);
    output.Close();
  }
  std::vector<ProgramEntry> entries;
  for (const IndexedProgram& program : programs) {
    // Offsets are rebased onto the working file: with the working file at 500 bytes and the copy's
    // first program at 12, a program at 30 in the copy lands at 518.
    ProgramEntry entry = MakeEntry(program.entry, base + program.offset - from);
    entry.fromLibrary = true;
    entries.push_back(std::move(entry));
  }
  index_.Merge(std::move(entries));
}

ProgramEntry ProgramStore::MakeEntry(const std::string& indexEntry, std::int64_t offset) const {
  return {indexEntry, DisplayEntry(indexEntry, dialect_), offset};
}

}  // namespace osmet
