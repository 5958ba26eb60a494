/*
 * Gives a regular file's modification time from stat, in nanoseconds; a stat failure or a path
 * that is not a regular file, such as a folder, gives nothing.
 */
#include "doc/file_times.h"

#include <sys/stat.h>

namespace osmet {

std::optional<FileTime> SystemFileTimes::ModificationTime(const std::string& path) const {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  constexpr FileTime kNanosecondsPerSecond = 1'000'000'000;
  return static_cast<FileTime>(status.st_mtim.tv_sec) * kNanosecondsPerSecond + status.st_mtim.tv_nsec;
}

}  // namespace osmet
