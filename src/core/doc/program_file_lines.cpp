/*
 * Reads program lines lazily from one file. FileWindows caches four 16 KiB aligned windows with
 * least-recently-used replacement. ProgramLineReader scans one program's byte range once and
 * records every 256th line start. FilePrograms makes one reader per program on first use, all over
 * one shared FileWindows. Reading the row after the last one read resumes from a cursor; any other
 * row rebuilds one block of line starts from its mark.
 */
#include "doc/program_file_lines.h"

#include <algorithm>
#include <cstring>

#include "base/errors.h"
#include "base/messages.h"

namespace osmet {

FileWindows::FileWindows(const PosixFile& file) : file_(file), size_(file.Size()) {}

std::string_view FileWindows::From(std::int64_t offset) const {
  if (offset < 0 || offset >= size_) return {};
  // Windows are aligned: offset 20000 falls in the window starting at 16384, with a skip of 3616.
  const std::int64_t start = offset - offset % static_cast<std::int64_t>(kWindowBytes);
  ++clock_;
  auto window = std::find_if(windows_.begin(), windows_.end(), [start](const Window& w) { return w.start == start; });
  if (window == windows_.end()) {
    // A miss evicts the least recently used window; windows never used still have lastUse 0 and
    // are filled first.
    window = std::min_element(windows_.begin(), windows_.end(),
                              [](const Window& a, const Window& b) { return a.lastUse < b.lastUse; });
    window->bytes.resize(kWindowBytes);
    window->start = -1;  // stays unusable if the read fails
    window->length = file_.ReadAt(start, window->bytes);
    window->start = start;
  }
  window->lastUse = clock_;
  const auto skip = static_cast<std::size_t>(offset - start);
  // A short read near the end of the file leaves length below kWindowBytes, so an offset past the
  // bytes read gives empty.
  if (skip >= window->length) return {};
  return {window->bytes.data() + skip, window->length - skip};
}

ProgramLineReader::ProgramLineReader(const FileWindows& windows, ByteRange range)
    : windows_(windows), end_(range.start + range.length), cursorOffset_(range.start) {
  marks_.push_back(range.start);
  std::int64_t at = range.start;
  std::size_t breaks = 0;
  while (at < end_) {
    std::string_view bytes = windows_.From(at);
    if (bytes.empty()) break;  // the file is shorter than the index says
    // Clamped to the program's range so the scan stops at the next program's start even inside a
    // window.
    bytes = bytes.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(end_ - at, std::ssize(bytes))));
    const char* const base = bytes.data();
    const char* from = base;
    const char* const last = base + bytes.size();
    while (const void* found = std::memchr(from, '\n', static_cast<std::size_t>(last - from))) {
      from = static_cast<const char*>(found) + 1;
      // After the 256th LF the next byte begins row 256, so marks_[1] holds that offset.
      if (++breaks % kMarkInterval == 0) marks_.push_back(at + (from - base));
    }
    at += std::ssize(bytes);
  }
  // An empty range still has one empty line, and a trailing LF adds an empty last line.
  lineCount_ = breaks + 1;
}

std::int64_t ProgramLineReader::LineEnd(std::int64_t offset) const {
  while (offset < end_) {
    std::string_view bytes = windows_.From(offset);
    if (bytes.empty()) return end_;
    bytes = bytes.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(end_ - offset, std::ssize(bytes))));
    const std::size_t lineBreak = bytes.find('\n');
    if (lineBreak != std::string_view::npos) return offset + static_cast<std::int64_t>(lineBreak) + 1;
    offset += std::ssize(bytes);
  }
  return end_;
}

std::string ProgramLineReader::ReadLine(std::int64_t offset, std::int64_t& next) const {
  std::string line;
  while (offset < end_) {
    std::string_view bytes = windows_.From(offset);
    if (bytes.empty()) break;
    bytes = bytes.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(end_ - offset, std::ssize(bytes))));
    const std::size_t lineBreak = bytes.find('\n');
    if (lineBreak != std::string_view::npos) {
      line.append(bytes.substr(0, lineBreak));
      if (!line.empty() && line.back() == '\r') line.pop_back();
      next = offset + static_cast<std::int64_t>(lineBreak) + 1;
      return line;
    }
    line.append(bytes);
    offset += std::ssize(bytes);
  }
  next = end_;
  return line;
}

const std::vector<std::int64_t>& ProgramLineReader::BlockStarts(std::size_t block) const {
  if (startsBlock_ != block) {
    const std::size_t first = block * kMarkInterval;
    // The last block may be short: with 600 lines, block 2 covers rows 512..599, 88 lines, and
    // holds 89 offsets.
    const std::size_t lines = std::min(kMarkInterval, lineCount_ - first);
    blockStarts_.assign(1, marks_[block]);
    for (std::size_t i = 0; i < lines; ++i) blockStarts_.push_back(LineEnd(blockStarts_.back()));
    startsBlock_ = block;
  }
  return blockStarts_;
}

std::string ProgramLineReader::Line(std::size_t row) const {
  if (row >= lineCount_) throw IndexError(MessageText(MsgId::ListIndexOutOfRange));
  // ReadLine stores the next line's start in cursorOffset_, so a following call for row + 1 skips
  // the block lookup.
  const std::int64_t offset = row == cursorRow_ ? cursorOffset_ : BlockStarts(row / kMarkInterval)[row % kMarkInterval];
  std::string line = ReadLine(offset, cursorOffset_);
  cursorRow_ = row + 1;
  return line;
}

FilePrograms::FilePrograms(const std::string& path, std::vector<ByteRange> ranges)
    : file_(path, PosixFile::Access::Read), windows_(file_), ranges_(std::move(ranges)), readers_(ranges_.size()) {}

const ProgramLineReader& FilePrograms::Program(std::size_t index) const {
  std::unique_ptr<ProgramLineReader>& reader = readers_.at(index);
  // at() throws for an index past Count; a made reader stays cached for later calls.
  if (!reader) reader = std::make_unique<ProgramLineReader>(windows_, ranges_[index]);
  return *reader;
}

}  // namespace osmet
