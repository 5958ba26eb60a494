#pragma once
// Programs started with posix_spawnp (the program looked up on PATH when its
// name has no slash, the environment and the current folder inherited): the
// ScriptProcess of the platforms without an event loop of their own.

#include <memory>
#include <string>
#include <vector>

#include "script/script_platform.h"

namespace osmet::script {

// nullptr when the program cannot be started.
std::unique_ptr<ScriptProcess> StartPosixProcess(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace osmet::script
