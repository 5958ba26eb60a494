#pragma once
// Who else is running with the same scratch folder. Every running instance
// holds a shared lock (flock) on a lock file in that folder for as long as it
// runs; an instance that can take the lock exclusively at start is the only
// one. Start-ups are serialised by a second lock file, so that no instance
// sees another one half started. The last instance to end removes both lock
// files; a lock taken on a file that was removed meanwhile is taken again on
// the file now at the path.

#include <string>
#include <string_view>

namespace osmet {

inline constexpr std::string_view kInstanceLockFile = ".osmetwin-instances.lock";
inline constexpr std::string_view kStartLockFile = ".osmetwin-start.lock";

class InstanceLock {
 public:
  // Blocks while another instance is starting; raises IoError when a lock
  // file cannot be opened. The start-up lock is held until FinishStart().
  explicit InstanceLock(const std::string& folder);
  // Removes both lock files when no other instance runs or starts.
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // No other instance held the lock when this one started.
  bool Alone() const { return alone_; }
  // Lets the next instance start (after the scratch files were made).
  void FinishStart();

 private:
  void RemoveLockFilesIfLast();

  std::string instancePath_;
  std::string startPath_;
  int instanceFd_ = -1;
  int startFd_ = -1;
  bool alone_ = false;
};

}  // namespace osmet
