#pragma once
// The lines of one program of a document file, read straight from the file
// as the editor would show them: nothing is held in memory but a few windows
// of the file (shared by every program) and, per program, the offset of
// every 256th line, so programs of any length cost little memory. Reading
// the next line after the last one read only continues where that one
// ended.
//
// Lines end at LF or CR LF (a lone CR is a byte of its line); a program that
// ends with a line break has an empty last line.
//
// Any other line is found from its mark: the line starts of its block of
// 256 lines are taken once and kept while lines of that block are read, so
// the backward searches of jumps (END, GOTO) read each line once too.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/posix_file.h"
#include "doc/program_index.h"

namespace osmet {

// A few fixed-size windows of a file, the least recently used one replaced
// when another part of the file is wanted. Reading is logically const: the
// windows are a cache.
class FileWindows {
 public:
  static constexpr std::size_t kWindowBytes = std::size_t{16} << 10;
  static constexpr std::size_t kWindowCount = 4;

  explicit FileWindows(const PosixFile& file);

  // The bytes from `offset` up to the end of its window; empty at or after
  // the end of the file.
  std::string_view From(std::int64_t offset) const;

 private:
  struct Window {
    std::int64_t start = -1;
    std::size_t length = 0;
    std::uint64_t lastUse = 0;
    std::vector<char> bytes;
  };

  const PosixFile& file_;
  std::int64_t size_;
  mutable std::array<Window, kWindowCount> windows_;
  mutable std::uint64_t clock_ = 0;
};

class ProgramLineReader {
 public:
  static constexpr std::size_t kMarkInterval = 256;

  // Scans the program's bytes once for its line starts.
  ProgramLineReader(const FileWindows& windows, ByteRange range);

  std::size_t LineCount() const { return lineCount_; }
  // The line without its line end; raises IndexError for a row past the end.
  std::string Line(std::size_t row) const;

 private:
  // The offset after the line that starts at `offset`.
  std::int64_t LineEnd(std::int64_t offset) const;
  std::string ReadLine(std::int64_t offset, std::int64_t& next) const;

  const FileWindows& windows_;
  std::int64_t end_;
  std::size_t lineCount_ = 1;
  std::vector<std::int64_t> marks_;  // marks_[k]: start of line k * kMarkInterval
  // The line starts of one block of kMarkInterval lines (and the end of its
  // last line).
  const std::vector<std::int64_t>& BlockStarts(std::size_t block) const;

  // Where the line after the last one read starts.
  mutable std::size_t cursorRow_ = 0;
  mutable std::int64_t cursorOffset_;
  mutable std::size_t startsBlock_ = SIZE_MAX;
  mutable std::vector<std::int64_t> blockStarts_;
};

// The programs of one file, the byte ranges given, each read by a reader
// of its own over windows shared by all: a reader is made when its program
// is first read and kept. The file must not change while it is read.
class FilePrograms {
 public:
  // Raises IoError when the file cannot be opened.
  FilePrograms(const std::string& path, std::vector<ByteRange> ranges);

  std::size_t Count() const { return ranges_.size(); }
  const ProgramLineReader& Program(std::size_t index) const;

 private:
  PosixFile file_;
  FileWindows windows_;
  std::vector<ByteRange> ranges_;
  mutable std::vector<std::unique_ptr<ProgramLineReader>> readers_;
};

}  // namespace osmet
