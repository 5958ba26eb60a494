/*
 * Wraps a handle from dlopen in a ScriptLibrary that finds symbols with dlsym and closes the
 * handle when destroyed. RTLD_NOW resolves every symbol at load, so a library with unresolved
 * symbols fails to open here, not at a later call.
 */
#include "script/dynamic_library.h"

#include <dlfcn.h>

namespace osmet::script {
namespace {

class DynamicLibrary final : public ScriptLibrary {
 public:
  explicit DynamicLibrary(void* handle) : handle_(handle) {}
  ~DynamicLibrary() override { ::dlclose(handle_); }
  // Copying is deleted so each handle is closed exactly once.
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  void* Find(const std::string& name) override { return ::dlsym(handle_, name.c_str()); }

 private:
  void* handle_;
};

}  // namespace

std::unique_ptr<ScriptLibrary> OpenDynamicLibrary(const std::string& path) {
  if (path.empty()) return nullptr;  // dlopen("") would hand back the program itself
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return nullptr;
  return std::make_unique<DynamicLibrary>(handle);
}

}  // namespace osmet::script
