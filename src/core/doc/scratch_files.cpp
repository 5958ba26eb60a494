/*
 * Names, creates and removes one instance's scratch files, each name being a prefix, four digits
 * and a suffix. CreateExclusive tries numbers upward with O_EXCL until a name does not exist yet,
 * so files of another instance are skipped. ScratchFiles makes the eight Tmp files from 0000 on
 * and the Send file from 0001 on, each pattern with its own counter, and deletes them on failure
 * or destruction. InstanceScratch takes the lock first, removes leftovers only when alone, then
 * creates its files.
 */
#include "doc/scratch_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "base/cp932.h"
#include "base/posix_file.h"
#include "base/program_folder.h"
#include "doc/program_line.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

struct ScratchName {
  std::string_view prefix;
  std::string_view suffix;
  int firstNumber;
};
constexpr ScratchName kTmpName{"Tmp", ".$$$", 0};
constexpr ScratchName kSendName{"Send", ".NCD", 1};
constexpr int kLastNumber = 9999;
constexpr std::size_t kDigits = 4;

std::string NameFor(const ScratchName& name, int number) {
  std::string text(name.prefix);
  text += FourDigits(number);
  text += name.suffix;
  return text;
}

bool IsScratchName(std::string_view file, const ScratchName& name) {
  // The length check comes first, so a name such as Tmp12.$$$ or Tmp00001.$$$ is not taken for a
  // scratch file.
  if (file.size() != name.prefix.size() + kDigits + name.suffix.size()) return false;
  if (!file.starts_with(name.prefix) || !file.ends_with(name.suffix)) return false;
  const std::string_view digits = file.substr(name.prefix.size(), kDigits);
  return digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// Creates the first file of the name pattern, from `number` on, that did not
// exist; `number` is left behind it.
std::string CreateExclusive(const std::string& folder, const ScratchName& name, int& number) {
  for (; number <= kLastNumber; ++number) {
    const std::string path = JoinPath(folder, NameFor(name, number));
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      // The counter moves past the file just made, so the next file of the same sequence starts
      // from the following number.
      ++number;
      return path;
    }
    // Only EEXIST means the name is taken; any other error is raised at once.
    if (errno != EEXIST) RaiseFileError(MsgId::FileWriteFailed, path, errno);
  }
  // Reached when every number up to 9999 was taken.
  RaiseFileError(MsgId::FileWriteFailed, JoinPath(folder, NameFor(name, kLastNumber)), EEXIST);
}

// Leftovers of earlier runs go before this instance makes its own files.
std::string PrepareFolder(const InstanceLock& lock, const std::string& folder) {
  if (lock.Alone()) RemoveScratchLeftovers(folder);
  return folder;
}

}  // namespace

std::string ScratchFolder(const OptionsBlock& options, const std::string& programFolder) {
  const std::string tmpDir = cp932::ToUtf8(options.TmpDir());
  std::error_code ec;
  // An error while checking TmpDir leaves is_directory false, so the program folder is used.
  return !tmpDir.empty() && fs::is_directory(tmpDir, ec) ? tmpDir : programFolder;
}

void RemoveScratchLeftovers(const std::string& folder) {
  std::error_code ec;
  // An error ends the scan instead of throwing.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (!IsScratchName(file, kTmpName) && !IsScratchName(file, kSendName)) continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
  }
}

ScratchFiles::ScratchFiles(const std::string& folder) {
  try {
    int number = kTmpName.firstNumber;
    for (std::string& path : tmp_) path = CreateExclusive(folder, kTmpName, number);
    int sendNumber = kSendName.firstNumber;
    send_ = CreateExclusive(folder, kSendName, sendNumber);
  } catch (...) {
    // Remove skips paths still empty, so a failure part way deletes only the files already
    // created.
    Remove();
    throw;
  }
}

ScratchFiles::~ScratchFiles() { Remove(); }

void ScratchFiles::Remove() {
  for (std::string& path : tmp_) {
    if (!path.empty()) ::unlink(path.c_str());
    path.clear();
  }
  if (!send_.empty()) ::unlink(send_.c_str());
  send_.clear();
}

std::string CreateScratchFile(const std::string& folder) {
  int number = kTmpName.firstNumber;
  return CreateExclusive(folder, kTmpName, number);
}

// Members are built in declaration order, lock_ before files_, so the lock is held while leftovers
// are removed and files created; FinishStart runs after both.
InstanceScratch::InstanceScratch(const std::string& folder) : lock_(folder), files_(PrepareFolder(lock_, folder)) {
  lock_.FinishStart();
}

}  // namespace osmet
