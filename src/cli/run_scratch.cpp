/*
 * Creates a uniquely named folder with mkdtemp under the system temp directory, or under /tmp when
 * that cannot be found, and removes it with all its contents when it is destroyed.
 */
#include "cli/run_scratch.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "base/posix_file.h"

namespace osmet::cli {

RunScratchFolder::RunScratchFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  std::string pattern = ((error ? std::filesystem::path("/tmp") : temp) / "osmet-run-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) RaiseFileError(MsgId::FileWriteFailed, pattern, errno);
  path_ = pattern;
}

RunScratchFolder::~RunScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace osmet::cli
