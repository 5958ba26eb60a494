#pragma once
// The port through which the document reads the modification time of its
// file, so that tests can decide when a file "changed".

#include <cstdint>
#include <optional>
#include <string>

namespace osmet {

// Nanoseconds since the epoch.
using FileTime = std::int64_t;

class FileTimes {
 public:
  virtual ~FileTimes() = default;
  // Nothing when the file does not exist (or cannot be examined).
  virtual std::optional<FileTime> ModificationTime(const std::string& path) const = 0;
};

class SystemFileTimes final : public FileTimes {
 public:
  std::optional<FileTime> ModificationTime(const std::string& path) const override;
};

}  // namespace osmet
