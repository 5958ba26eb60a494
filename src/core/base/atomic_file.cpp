#include "base/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "base/messages.h"
#include "base/posix_file.h"
#include "base/program_folder.h"

namespace osmet {
namespace {

namespace fs = std::filesystem;

constexpr int kCreateAttempts = 100;
// Part of the target's name kept in the temporary name, so that ".", the
// random part and ".tmp" still fit into a file name of 255 bytes.
constexpr std::size_t kMaxTempStem = 200;

int SyncRetrying(int fd) {
  int result;
  do {
    result = ::fsync(fd);
  } while (result != 0 && errno == EINTR);
  return result;
}

// Writing through a symbolic link replaces the file it points to, and keeps
// the link.
std::string ResolvedTarget(std::string path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  fs::path target = fs::weakly_canonical(path, ec);
  return ec ? path : target.string();
}

// The leading part of a name, cut at a UTF-8 character boundary.
std::string TempStem(std::string name) {
  if (name.size() <= kMaxTempStem) return name;
  std::size_t cut = kMaxTempStem;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  name.resize(cut);
  return name;
}

std::string RandomPart() {
  static constexpr std::string_view kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
  std::string part(6, ' ');
  for (char& c : part) c = kChars[pick(generator)];
  return part;
}

// The rename is on disk only once the folder is synced. A folder that cannot
// be opened for reading, or a file system that cannot sync folders, leaves it
// to the system; an error of the sync itself is reported.
void SyncFolder(const std::string& path) {
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  const int result = SyncRetrying(folder);
  const int error = errno;
  ::close(folder);
  if (result != 0 && error != EINVAL && error != ENOTSUP) RaiseFileError(MsgId::FileWriteFailed, path, error);
}

}  // namespace

// The temporary file ".<name>.XXXXXX.tmp" is created exclusively in the
// target's folder. A new file gets the usual permissions (0666 less the
// umask); the copy of an existing file starts private and takes that file's
// permission bits when it is committed.
AtomicFileWriter::AtomicFileWriter(std::string path) : path_(ResolvedTarget(std::move(path))) {
  struct stat existing {};
  const mode_t createMode = ::stat(path_.c_str(), &existing) == 0 ? 0600 : 0666;
  const std::string folder = FolderOf(path_);
  const std::string stem = TempStem(fs::path(path_).filename().string());
  for (int attempt = 0; attempt < kCreateAttempts && fd_ < 0; ++attempt) {
    tempPath_ = JoinPath(folder, "." + stem + "." + RandomPart() + ".tmp");
    fd_ = ::open(tempPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) RaiseFileError(MsgId::FileWriteFailed, path_, errno);
}

AtomicFileWriter::~AtomicFileWriter() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_) ::unlink(tempPath_.c_str());
}

void AtomicFileWriter::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(MsgId::FileWriteFailed, path_, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void AtomicFileWriter::Commit() {
  struct stat existing {};
  if (::stat(path_.c_str(), &existing) == 0 && ::fchmod(fd_, existing.st_mode & 07777) != 0) {
    RaiseFileError(MsgId::FileWriteFailed, path_, errno);
  }
  if (SyncRetrying(fd_) != 0) RaiseFileError(MsgId::FileWriteFailed, path_, errno);
  if (::close(std::exchange(fd_, -1)) != 0) RaiseFileError(MsgId::FileWriteFailed, path_, errno);
  if (::rename(tempPath_.c_str(), path_.c_str()) != 0) RaiseFileError(MsgId::FileWriteFailed, path_, errno);
  committed_ = true;
  SyncFolder(path_);
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  AtomicFileWriter writer(path);
  writer.Write(bytes);
  writer.Commit();
}

std::string ReadWholeFile(const std::string& path) {
  const PosixFile file(path, PosixFile::Access::Read);
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const std::size_t got = file.ReadAt(static_cast<std::int64_t>(bytes.size()), buffer);
    bytes.append(buffer, got);
    if (got < sizeof buffer) return bytes;
  }
}

}  // namespace osmet
