#pragma once
// The ProcessLauncher port with QProcess: an argument vector, no shell. A
// waiting start runs a local event loop until the program ends, so windows
// keep repainting meanwhile.

#include "app/process_launcher.h"

namespace osmet {

class QtProcessLauncher : public ProcessLauncher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments, bool wait) override;
};

}  // namespace osmet
