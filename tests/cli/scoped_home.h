#pragma once
// Points OSMET_HOME (the program folder) at a folder of one test and puts
// the old value back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace osmet::test {

class ScopedHome {
 public:
  explicit ScopedHome(const std::string& folder) {
    if (const char* old = std::getenv("OSMET_HOME")) old_ = old;
    ::setenv("OSMET_HOME", folder.c_str(), 1);
  }
  ~ScopedHome() {
    if (old_) {
      ::setenv("OSMET_HOME", old_->c_str(), 1);
    } else {
      ::unsetenv("OSMET_HOME");
    }
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace osmet::test
