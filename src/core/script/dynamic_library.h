#pragma once
// Dynamic libraries through the system's loader (dlopen with RTLD_NOW): the
// ScriptLibrary of the platforms that load libraries.

#include <memory>
#include <string>

#include "script/script_platform.h"

namespace osmet::script {

// nullptr when the file cannot be loaded.
std::unique_ptr<ScriptLibrary> OpenDynamicLibrary(const std::string& path);

}  // namespace osmet::script
