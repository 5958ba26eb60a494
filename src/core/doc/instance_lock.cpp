#include "doc/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/posix_file.h"
#include "base/program_folder.h"

namespace osmet {
namespace {

int LockRetrying(int fd, int operation) {
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

// The open file is the one at `path` (not one removed, or replaced, after it
// was opened).
bool StillAtPath(int fd, const std::string& path) {
  struct stat opened {};
  struct stat current {};
  if (::fstat(fd, &opened) != 0 || opened.st_nlink == 0) return false;
  if (::stat(path.c_str(), &current) != 0) return false;
  return opened.st_dev == current.st_dev && opened.st_ino == current.st_ino;
}

// Opens (creating it) and locks the lock file at `path`. The last instance
// to end removes the file while holding its lock, so a lock won on the
// removed file is given up and taken on the file now at the path.
int OpenLocked(const std::string& path, int operation) {
  for (;;) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) RaiseFileError(MsgId::FileWriteFailed, path, errno);
    if (LockRetrying(fd, operation) != 0) {
      const int error = errno;
      ::close(fd);
      RaiseFileError(MsgId::FileWriteFailed, path, error);
    }
    if (StillAtPath(fd, path)) return fd;
    ::close(fd);
  }
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder)
    : instancePath_(JoinPath(folder, kInstanceLockFile)), startPath_(JoinPath(folder, kStartLockFile)) {
  startFd_ = OpenLocked(startPath_, LOCK_EX);
  try {
    // The instance lock file is removed only under the start-up lock, which
    // is ours now: the file opened here stays the one at the path.
    instanceFd_ = OpenLocked(instancePath_, LOCK_SH);
    // Only instances that have finished starting hold the lock (shared), and
    // none can be converting its lock now: the start-up lock is ours.
    alone_ = LockRetrying(instanceFd_, LOCK_EX | LOCK_NB) == 0;
    if (LockRetrying(instanceFd_, LOCK_SH) != 0) RaiseFileError(MsgId::FileWriteFailed, instancePath_, errno);
  } catch (...) {
    if (instanceFd_ >= 0) ::close(instanceFd_);
    ::close(startFd_);
    throw;
  }
}

InstanceLock::~InstanceLock() {
  FinishStart();
  RemoveLockFilesIfLast();
  if (instanceFd_ >= 0) ::close(instanceFd_);
}

void InstanceLock::FinishStart() {
  if (startFd_ < 0) return;
  ::close(startFd_);
  startFd_ = -1;
}

// With the start-up lock held (without waiting: an instance that is starting
// is not ended for) and the instance lock exclusive (no other instance
// runs), both files go; the start-up lock file last, while it is held.
void InstanceLock::RemoveLockFilesIfLast() {
  const int startFd = ::open(startPath_.c_str(), O_RDWR | O_CLOEXEC);
  if (startFd < 0) return;
  if (LockRetrying(startFd, LOCK_EX | LOCK_NB) == 0 && StillAtPath(startFd, startPath_) &&
      LockRetrying(instanceFd_, LOCK_EX | LOCK_NB) == 0) {
    ::unlink(instancePath_.c_str());
    ::unlink(startPath_.c_str());
  }
  ::close(startFd);
}

}  // namespace osmet
