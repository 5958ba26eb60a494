#include "doc/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "base/posix_file.h"
#include "base/program_folder.h"

namespace osmet {
namespace {

constexpr std::string_view kInstanceLockFile = ".osmetwin-instances.lock";
constexpr std::string_view kStartLockFile = ".osmetwin-start.lock";

int OpenLockFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) RaiseFileError(MsgId::FileWriteFailed, path, errno);
  return fd;
}

int LockRetrying(int fd, int operation) {
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

void Lock(int fd, int operation, const std::string& path) {
  if (LockRetrying(fd, operation) != 0) RaiseFileError(MsgId::FileWriteFailed, path, errno);
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) {
  const std::string startPath = JoinPath(folder, kStartLockFile);
  const std::string instancePath = JoinPath(folder, kInstanceLockFile);
  startFd_ = OpenLockFile(startPath);
  try {
    Lock(startFd_, LOCK_EX, startPath);
    instanceFd_ = OpenLockFile(instancePath);
    // Only instances that have finished starting hold the lock (shared), and
    // none can be converting its lock now: the start-up lock is ours.
    alone_ = LockRetrying(instanceFd_, LOCK_EX | LOCK_NB) == 0;
    Lock(instanceFd_, LOCK_SH, instancePath);
  } catch (...) {
    if (instanceFd_ >= 0) ::close(instanceFd_);
    ::close(startFd_);
    throw;
  }
}

InstanceLock::~InstanceLock() {
  FinishStart();
  if (instanceFd_ >= 0) ::close(instanceFd_);
}

void InstanceLock::FinishStart() {
  if (startFd_ < 0) return;
  ::close(startFd_);
  startFd_ = -1;
}

}  // namespace osmet
