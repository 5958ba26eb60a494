#pragma once
// The working file and its program index, changed together: every operation
// that moves bytes in the working file updates the offsets, both lists and
// the current and drawing positions in the same step. The program list, the
// reading of programs and the document go through here.

#include <cstdint>
#include <string>
#include <vector>

#include "doc/index_scanner.h"
#include "doc/program_index.h"
#include "doc/program_line.h"

namespace osmet {

class ProgramStore {
 public:
  explicit ProgramStore(std::string workingFile) : workingFile_(std::move(workingFile)) {}

  const std::string& WorkingFile() const { return workingFile_; }
  const ProgramIndex& Index() const { return index_; }
  ProgramDialect Dialect() const { return dialect_; }

  void SetCurrent(long index) { index_.SetCurrent(index); }
  void SetDrawingProgram(long index) { index_.SetDrawingProgram(index); }

  // Counts the changes of the working file: readers of its bytes that kept
  // offsets or cached bytes read again when it moved on.
  std::uint64_t Generation() const { return generation_; }

  std::int64_t WorkingSize() const;
  ByteRange Range(std::size_t index) const;
  void CopyProgram(std::size_t index, const std::string& target) const;
  // The first bytes of the program as the editor shows them while programs
  // are read: at most 99, never half a character, up to a NUL byte.
  std::string ProgramHead(std::size_t index) const;

  // The program's bytes become the content of `source`, which starts with
  // the program's first line `indexEntry`; it is the user's program from now
  // on. Returns its position.
  std::size_t ReplaceProgram(std::size_t index, const std::string& source, const std::string& indexEntry);
  // The content of `source` becomes a new program with the first line
  // `indexEntry`, placed in front of the program that follows it in the
  // index, or at the end of the working file. Returns its position.
  std::size_t InsertProgram(const std::string& source, const std::string& indexEntry);
  // A new program made of its first line alone, placed as InsertProgram does.
  std::size_t InsertNewProgram(const std::string& indexEntry);
  void RemoveProgram(std::size_t index);

  // The working file was written anew and holds these programs.
  void Reset(ProgramDialect dialect, const std::vector<IndexedProgram>& programs);
  // Appends an indexed copy, from its first program on, as library programs.
  void AppendLibrary(const std::string& copy, const std::vector<IndexedProgram>& programs);

 private:
  // Where a program with this first line goes in the working file.
  std::int64_t InsertionOffset(const std::string& indexEntry) const;
  // Indexes a program of `length` bytes just inserted at `offset`.
  std::size_t Inserted(const std::string& indexEntry, std::int64_t offset, std::int64_t length);
  ProgramEntry MakeEntry(const std::string& indexEntry, std::int64_t offset) const;

  std::string workingFile_;
  ProgramDialect dialect_;
  ProgramIndex index_;
  std::uint64_t generation_ = 0;
};

}  // namespace osmet
