/*
 * Keeps the program entries in a vector sorted by CompareEntries, with the working-file offset
 * breaking ties, and tracks the current and drawing programs as indices into it. Every insertion
 * goes through Place, which binary-searches the sorted place and moves the remembered positions
 * with Follow; Remove moves them back or clears them. Byte ranges come from offsets alone: a
 * program runs to the next larger offset of any entry, or to the file size. Ids come from one
 * counter and identify a program across moves.
 */
#include "doc/program_index.h"

#include <algorithm>
#include <utility>

#include "doc/program_line.h"

namespace osmet {
namespace {

// By text; equal texts in the order of their programs in the working file.
bool EntryLess(const ProgramEntry& a, const ProgramEntry& b) {
  const int order = CompareEntries(a.indexEntry, b.indexEntry);
  return order != 0 ? order < 0 : a.offset < b.offset;
}

// Any index outside 0..count-1, negative values included, becomes kNoProgram.
long ValidPosition(long index, std::size_t count) {
  return index >= 0 && static_cast<std::size_t>(index) < count ? index : kNoProgram;
}

}  // namespace

void ProgramIndex::SetCurrent(long index) { current_ = ValidPosition(index, entries_.size()); }

void ProgramIndex::SetDrawingProgram(long index) { drawing_ = ValidPosition(index, entries_.size()); }

NumberLookup ProgramIndex::FindNumber(std::int32_t number) const {
  // The first matching entry is returned as found; an entry with a larger number met first is
  // returned as not found; running off the end gives kNoProgram.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::int32_t entryNumber = EntryNumber(entries_[i].indexEntry);
    if (entryNumber == number) return {true, static_cast<long>(i)};
    if (entryNumber > number) return {false, static_cast<long>(i)};
  }
  return {false, kNoProgram};
}

ByteRange ProgramIndex::Range(std::size_t index, std::int64_t fileSize) const {
  const std::int64_t start = entries_.at(index).offset;
  std::int64_t end = fileSize;
  for (const ProgramEntry& entry : entries_) {
    // With offsets 0, 500 and 1200 and a file of 2000 bytes, the program at 500 gets {500, 700}.
    if (entry.offset > start && entry.offset < end) end = entry.offset;
  }
  return {start, end - start};
}

std::vector<ByteRange> ProgramIndex::Ranges(std::int64_t fileSize) const {
  std::vector<std::int64_t> starts;
  starts.reserve(entries_.size());
  for (const ProgramEntry& entry : entries_) starts.push_back(entry.offset);
  std::sort(starts.begin(), starts.end());
  std::vector<ByteRange> ranges;
  ranges.reserve(entries_.size());
  for (const ProgramEntry& entry : entries_) {
    // upper_bound skips starts equal to this one, so each entry finds the next program in file
    // order in logarithmic time.
    const auto next = std::upper_bound(starts.begin(), starts.end(), entry.offset);
    ranges.push_back({entry.offset, (next == starts.end() ? fileSize : *next) - entry.offset});
  }
  return ranges;
}

std::int64_t ProgramIndex::HeadSize(std::int64_t fileSize) const {
  std::int64_t head = fileSize;
  // With no entries the head is the whole file.
  for (const ProgramEntry& entry : entries_) head = std::min(head, entry.offset);
  return head;
}

long ProgramIndex::PositionOf(std::uint64_t id) const {
  const auto at = std::find_if(entries_.begin(), entries_.end(), [id](const ProgramEntry& e) { return e.id == id; });
  return at == entries_.end() ? kNoProgram : static_cast<long>(at - entries_.begin());
}

void ProgramIndex::Assign(std::vector<ProgramEntry> entries) {
  // Ids are given before sorting, so they follow the incoming order, not the index order.
  for (ProgramEntry& entry : entries) entry.id = nextId_++;
  std::sort(entries.begin(), entries.end(), EntryLess);
  entries_ = std::move(entries);
  current_ = kNoProgram;
  drawing_ = kNoProgram;
}

void ProgramIndex::Merge(std::vector<ProgramEntry> entries) {
  for (ProgramEntry& entry : entries) Insert(std::move(entry));
}

std::size_t ProgramIndex::PositionFor(std::string_view indexEntry) const {
  const auto at = std::upper_bound(
      entries_.begin(), entries_.end(), indexEntry,
      [](std::string_view text, const ProgramEntry& entry) { return CompareEntries(text, entry.indexEntry) < 0; });
  return static_cast<std::size_t>(at - entries_.begin());
}

long ProgramIndex::Follow(long position, std::size_t index, int change) {
  const auto at = static_cast<long>(index);
  if (position == kNoProgram) return kNoProgram;
  // An insertion at or before the remembered position pushes it up: position 3 with an insert at 3
  // becomes 4.
  if (change > 0) return position >= at ? position + 1 : position;
  // Removing the remembered program itself clears the position.
  if (position == at) return kNoProgram;
  return position > at ? position - 1 : position;
}

std::size_t ProgramIndex::Insert(ProgramEntry entry) {
  entry.id = nextId_++;
  return Place(std::move(entry));
}

std::size_t ProgramIndex::Place(ProgramEntry entry) {
  // EntryLess compares offsets for equal texts, so the new entry lands among equals by its place
  // in the file.
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry, EntryLess);
  const auto index = static_cast<std::size_t>(at - entries_.begin());
  entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
  current_ = Follow(current_, index, +1);
  drawing_ = Follow(drawing_, index, +1);
  return index;
}

void ProgramIndex::Remove(std::size_t index) {
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  current_ = Follow(current_, index, -1);
  drawing_ = Follow(drawing_, index, -1);
}

std::size_t ProgramIndex::Rename(std::size_t index, std::string indexEntry, std::string displayEntry) {
  ProgramEntry& renamed = entries_.at(index);
  // Texts equal under CompareEntries, such as ones differing only in letter case, keep the program
  // at its position.
  if (CompareEntries(renamed.indexEntry, indexEntry) == 0) {
    renamed.indexEntry = std::move(indexEntry);
    renamed.displayEntry = std::move(displayEntry);
    return index;
  }
  const auto old = static_cast<long>(index);
  // Taken before Remove, which clears a position pointing at the renamed program; both are set to
  // its new place after Place.
  const bool wasCurrent = current_ == old;
  const bool wasDrawing = drawing_ == old;
  ProgramEntry entry = std::move(renamed);
  entry.indexEntry = std::move(indexEntry);
  entry.displayEntry = std::move(displayEntry);
  Remove(index);
  const std::size_t moved = Place(std::move(entry));
  if (wasCurrent) current_ = static_cast<long>(moved);
  if (wasDrawing) drawing_ = static_cast<long>(moved);
  return moved;
}

void ProgramIndex::ShiftFrom(std::int64_t offset, std::int64_t delta) {
  for (ProgramEntry& entry : entries_) {
    // A program starting exactly at `offset` moves as well.
    if (entry.offset >= offset) entry.offset += delta;
  }
}

}  // namespace osmet
