#pragma once
// The port through which the core starts other programs: the settings
// program, the send and receive programs, the MOLVEN program, a second
// instance of the workbench. Programs are started with an argument vector,
// never through a shell; the current folder and the environment are
// inherited.

#include <string>
#include <vector>

namespace osmet {

class ProcessLauncher {
 public:
  virtual ~ProcessLauncher() = default;
  // Starts `program` with `arguments`. With `wait`, returns only after the
  // program has ended, while the user interface stays alive. False when the
  // program could not be started (it does not exist, it is not executable).
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments, bool wait) = 0;
};

}  // namespace osmet
