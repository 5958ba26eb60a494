/*
 * Starts an external program with posix_spawnp, which searches PATH, and wraps the child's pid in
 * a ScriptProcess whose ExitStatus polls without blocking. The first status seen is cached,
 * because the waitpid that returns it reaps the child, which cannot be waited for again.
 */
#include "script/posix_process.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

extern char** environ;

namespace osmet::script {
namespace {

constexpr std::int32_t kSignalBase = 128;

// The exit code, or 128 + n when the program was killed by signal n.
std::int32_t ExitStatusOf(int waitStatus) {
  // Example: a child killed by signal 9 reports 137.
  if (WIFSIGNALED(waitStatus)) return kSignalBase + WTERMSIG(waitStatus);
  return WEXITSTATUS(waitStatus);
}

class PosixProcess final : public ScriptProcess {
 public:
  explicit PosixProcess(pid_t pid) : pid_(pid) {}

  std::optional<std::int32_t> ExitStatus() override {
    if (status_) return status_;
    int waitStatus = 0;
    // waitpid returns 0 while the child is still running and -1 on failure; both give no status
    // yet.
    if (::waitpid(pid_, &waitStatus, WNOHANG) != pid_) return std::nullopt;
    status_ = ExitStatusOf(waitStatus);
    return status_;
  }

 private:
  pid_t pid_;
  std::optional<std::int32_t> status_;
};

}  // namespace

std::unique_ptr<ScriptProcess> StartPosixProcess(const std::string& program,
                                                 const std::vector<std::string>& arguments) {
  // An empty program name starts nothing and returns null, and so does a spawn failure.
  if (program.empty()) return nullptr;
  std::vector<std::string> strings;
  strings.reserve(arguments.size() + 1);
  // The program also serves as argv[0]. The strings are owned copies because posix_spawnp takes
  // non-const char pointers, and argv ends with the required null.
  strings.push_back(program);
  strings.insert(strings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : strings) argv.push_back(text.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  // The child inherits this process's environment through environ.
  if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return nullptr;
  return std::make_unique<PosixProcess>(pid);
}

}  // namespace osmet::script
