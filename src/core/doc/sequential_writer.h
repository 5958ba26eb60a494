#pragma once
// Writes a file front to back through a buffer of bounded size, and counts
// what was written. Without a path the bytes are only counted.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/posix_file.h"

namespace osmet {

class SequentialWriter {
 public:
  // The file is created anew (or truncated); an empty path writes nowhere.
  explicit SequentialWriter(const std::string& path);

  void Write(std::string_view bytes);
  // Bytes written so far: the offset of the next byte.
  std::int64_t Size() const { return size_; }
  // Writes what is buffered and closes the file, reporting a failure.
  void Close();

 private:
  void Flush();

  std::optional<PosixFile> file_;
  std::string buffer_;
  std::int64_t flushed_ = 0;
  std::int64_t size_ = 0;
};

}  // namespace osmet
