/*
 * Wraps a POSIX file descriptor for reads and writes at given offsets. Every failure goes through
 * RaiseFileError, which builds a Shift-JIS text from the catalogue message, the path converted
 * from UTF-8 and a reason, and then throws IoError. The constructor opens the file, retrying when
 * a signal interrupts it, and refuses folders. ReadAt and WriteAt loop so that partial transfers
 * carry on, and Close reports a failed close, which the destructor ignores.
 */
#include "base/posix_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "base/cp932.h"
#include "base/errors.h"

namespace osmet {
namespace {

// path is UTF-8 and is converted here; reasonSjis is already Shift-JIS.
[[noreturn]] void Raise(MsgId what, const std::string& path, const std::string& reasonSjis) {
  std::string text = MessageText(what);
  text += ": ";
  text += cp932::FromUtf8(path);
  text += " (";
  text += reasonSjis;
  text += ')';
  throw IoError(text);
}

int OpenFlags(PosixFile::Access access) {
  switch (access) {
    case PosixFile::Access::Read:
      return O_RDONLY;
    case PosixFile::Access::ReadWrite:
      return O_RDWR;
    case PosixFile::Access::CreateEmpty:
      return O_RDWR | O_CREAT | O_TRUNC;
  }
  // This is reached only for a value outside the enumerators, and falls back to read-only.
  return O_RDONLY;
}

}  // namespace

void RaiseFileError(MsgId what, const std::string& path, int errorNumber) {
  // The system's error text is converted the same way as the path.
  Raise(what, path, cp932::FromUtf8(std::generic_category().message(errorNumber)));
}

void RaiseFileError(MsgId what, const std::string& path, MsgId reason) { Raise(what, path, MessageText(reason)); }

PosixFile::PosixFile(std::string path, Access access) : path_(std::move(path)) {
  // A failure in Read mode is reported as a read failure, and in either other mode as a write
  // failure.
  const MsgId failure = access == Access::Read ? MsgId::FileReadFailed : MsgId::FileWriteFailed;
  do {
    // O_CLOEXEC keeps the descriptor out of programs started by exec. The mode 0666, reduced by
    // the umask, applies only when O_CREAT creates the file.
    fd_ = ::open(path_.c_str(), OpenFlags(access) | O_CLOEXEC, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) RaiseFileError(failure, path_, errno);
  // A folder opens for reading, but is no file of bytes.
  struct stat status {};
  if (::fstat(fd_, &status) != 0) RaiseFileError(failure, path_, errno);
  // EISDIR supplies the system's "is a directory" reason text.
  if (S_ISDIR(status.st_mode)) RaiseFileError(failure, path_, EISDIR);
}

PosixFile::~PosixFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::int64_t PosixFile::Size() const {
  struct stat status {};
  if (::fstat(fd_, &status) != 0) RaiseFileError(MsgId::FileReadFailed, path_, errno);
  return status.st_size;
}

bool PosixFile::IsSameFileAs(const std::string& path) const {
  struct stat mine {};
  struct stat other {};
  if (::fstat(fd_, &mine) != 0 || ::stat(path.c_str(), &other) != 0) return false;
  return mine.st_dev == other.st_dev && mine.st_ino == other.st_ino;
}

std::size_t PosixFile::ReadAt(std::int64_t offset, std::span<char> buffer) const {
  std::size_t done = 0;
  while (done < buffer.size()) {
    // Each retry moves the offset on by the bytes already read, so a short read carries on where
    // it stopped.
    const ssize_t got =
        ::pread(fd_, buffer.data() + done, buffer.size() - done, offset + static_cast<std::int64_t>(done));
    // A result of zero means end of file, and the count returned is then below buffer.size().
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(MsgId::FileReadFailed, path_, errno);
    }
    done += static_cast<std::size_t>(got);
  }
  return done;
}

void PosixFile::ReadExactlyAt(std::int64_t offset, std::span<char> buffer) const {
  // A short read means the asked-for range runs past the end of the file.
  if (ReadAt(offset, buffer) != buffer.size())
    RaiseFileError(MsgId::FileReadFailed, path_, MsgId::FileRangeOutsideFile);
}

void PosixFile::WriteAt(std::int64_t offset, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<std::int64_t>(done));
    if (put < 0) {
      if (errno == EINTR) continue;
      RaiseFileError(MsgId::FileWriteFailed, path_, errno);
    }
    done += static_cast<std::size_t>(put);
  }
}

void PosixFile::Truncate(std::int64_t size) {
  int result;
  do {
    result = ::ftruncate(fd_, size);
  } while (result != 0 && errno == EINTR);
  if (result != 0) RaiseFileError(MsgId::FileWriteFailed, path_, errno);
}

void PosixFile::Close() {
  if (fd_ < 0) return;
  // std::exchange sets fd_ to -1 before the close, so a second Close returns at once and the
  // destructor does not close again, even after this throws.
  if (::close(std::exchange(fd_, -1)) != 0) RaiseFileError(MsgId::FileWriteFailed, path_, errno);
}

}  // namespace osmet
