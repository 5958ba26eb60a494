#pragma once
// Files the user owns are written to a temporary name in the same folder and
// renamed over the old one, so a failure half-way never leaves a truncated
// file. Every failure raises IoError.

#include <string>
#include <string_view>

namespace osmet {

class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::string path);
  ~AtomicFileWriter();  // discards the temporary file unless committed
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  // Flushes, syncs and renames the temporary file over the target (keeping
  // the permission bits of a file that was there).
  void Commit();

 private:
  std::string path_;
  std::string tempPath_;
  int fd_ = -1;
  bool committed_ = false;
};

void WriteFileAtomic(const std::string& path, std::string_view bytes);

// Reads a whole file; raises IoError.
std::string ReadWholeFile(const std::string& path);

}  // namespace osmet
