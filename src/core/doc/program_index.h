#pragma once
// The program index: the document's programs in ascending order of their
// index entries, each with its display entry and the byte offset at which it
// starts in the working file; with them the current program and the program
// the drawing uses. Both lists of the program list (index entries and display
// entries) are views of the one sequence here, so they always hold the same
// programs at the same positions, and inserting or removing a program moves
// the current and drawing positions with it.
//
// Equal entries stand in the order of their programs in the working file, so
// the k-th of several equal entries is the k-th program of that name there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace osmet {

inline constexpr long kNoProgram = -1;

struct ProgramEntry {
  std::string indexEntry;
  std::string displayEntry;
  std::int64_t offset = 0;   // start of the program in the working file
  bool fromLibrary = false;  // merged from "Macro.sys"; not written to the user's file
  std::uint64_t id = 0;      // given by the index; stays with the program while it moves
};

struct ByteRange {
  std::int64_t start = 0;
  std::int64_t length = 0;
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// The program list's find-number lookup: found and its position, or the
// position of the first larger number (-1 when there is none).
struct NumberLookup {
  bool found = false;
  long index = kNoProgram;
  friend bool operator==(const NumberLookup&, const NumberLookup&) = default;
};

class ProgramIndex {
 public:
  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  const ProgramEntry& At(std::size_t index) const { return entries_.at(index); }
  const std::vector<ProgramEntry>& Entries() const { return entries_; }

  long Current() const { return current_; }
  void SetCurrent(long index);
  long DrawingProgram() const { return drawing_; }
  void SetDrawingProgram(long index);

  NumberLookup FindNumber(std::int32_t number) const;
  // The position of the program with this id; kNoProgram when it is gone.
  long PositionOf(std::uint64_t id) const;

  // The bytes of program `index` in a working file of `fileSize` bytes: from
  // its start to the start of the program that follows it in the file.
  ByteRange Range(std::size_t index, std::int64_t fileSize) const;
  // The ranges of all programs, in index order.
  std::vector<ByteRange> Ranges(std::int64_t fileSize) const;
  // The bytes before the first program (head text).
  std::int64_t HeadSize(std::int64_t fileSize) const;

  // A new index of the entries, sorted; no current or drawing program.
  void Assign(std::vector<ProgramEntry> entries);
  void Merge(std::vector<ProgramEntry> entries);
  // The position a new entry of this text takes: after every entry that is
  // not greater.
  std::size_t PositionFor(std::string_view indexEntry) const;
  // Adds one entry (its offset already set); returns its position.
  std::size_t Insert(ProgramEntry entry);
  void Remove(std::size_t index);
  // Gives a program a new first line; it moves to its sorted place, and the
  // current and drawing positions follow it. Returns its new position.
  std::size_t Rename(std::size_t index, std::string indexEntry, std::string displayEntry);

  // The bytes of the working file from `offset` on moved by `delta`: every
  // program starting at or after it moves with them.
  void ShiftFrom(std::int64_t offset, std::int64_t delta);
  void SetFromLibrary(std::size_t index, bool fromLibrary) { entries_.at(index).fromLibrary = fromLibrary; }

 private:
  std::size_t Place(ProgramEntry entry);
  // Keeps a remembered position on the same program after `index` was
  // inserted (+1) or removed (-1).
  static long Follow(long position, std::size_t index, int change);

  std::vector<ProgramEntry> entries_;
  std::uint64_t nextId_ = 1;
  long current_ = kNoProgram;
  long drawing_ = kNoProgram;
};

}  // namespace osmet
