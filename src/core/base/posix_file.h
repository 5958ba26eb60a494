#pragma once
// A file opened with POSIX calls, for the operations that read and write
// files by byte range. Every failure raises IoError with the text
// "<what>: <path> (<reason>)" in Shift-JIS.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/messages.h"

namespace osmet {

[[noreturn]] void RaiseFileError(MsgId what, const std::string& path, int errorNumber);
[[noreturn]] void RaiseFileError(MsgId what, const std::string& path, MsgId reason);

class PosixFile {
 public:
  enum class Access {
    Read,         // an existing file, read only
    ReadWrite,    // an existing file
    CreateEmpty,  // created, or truncated to 0 bytes
  };

  PosixFile(std::string path, Access access);
  ~PosixFile();
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  const std::string& Path() const { return path_; }
  std::int64_t Size() const;
  // True when `path` names this very file (another name for it included).
  bool IsSameFileAs(const std::string& path) const;

  // Reads up to buffer.size() bytes at offset; fewer only at the end of the file.
  std::size_t ReadAt(std::int64_t offset, std::span<char> buffer) const;
  // Reads exactly buffer.size() bytes at offset.
  void ReadExactlyAt(std::int64_t offset, std::span<char> buffer) const;
  void WriteAt(std::int64_t offset, std::string_view bytes);
  void Truncate(std::int64_t size);
  // Closes the file, reporting a failure (the destructor cannot).
  void Close();

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace osmet
