// Feeds arbitrary bytes to the script interpreter: the bytes before the
// first NUL are DeclarePrototype lines, the rest is the Source (without a
// NUL, everything is Source). The host registers a constant, a variable and
// an object of each type and answers its routines, failing when the first
// argument is 13. The platform starts no program, loads no library and never
// sleeps; it aborts the run at the 10,000th message processing, or earlier
// once the script holds more than 64 MB (a text doubled in a loop).
// Besides the sanitizers' findings, a broken invariant stops the run:
// - a run ends either quietly or with a ScriptError with a message, and is
//   not running afterwards;
// - the same input ends the same way in a fresh interpreter.

#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "script/poor_pascal.h"

namespace {

using namespace osmet;
using namespace osmet::script;

constexpr int kAbortAtMessage = 10'000;
constexpr std::size_t kMemoryLimit = 64u << 20;
constexpr std::int32_t kFailingArgument = 13;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

class QuietPlatform final : public ScriptPlatform {
 public:
  void ProcessMessages() override {
    if (++processed_ >= kAbortAtMessage || __sanitizer_get_current_allocated_bytes() > kMemoryLimit) {
      if (pascal_) pascal_->Abort();
    }
  }
  void Sleep(std::int64_t) override {}
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string& text) override {
    return text + "!";
  }
  std::int32_t MessageBox(const std::string&, const std::string&, const MessageBoxStyle& style) override {
    return static_cast<std::int32_t>(style.buttons.back());
  }
  std::unique_ptr<ScriptProcess> StartProcess(const std::string&, const std::vector<std::string>&) override {
    return nullptr;
  }
  bool OpenWithDesktop(const std::string&) override { return false; }
  std::unique_ptr<ScriptLibrary> LoadLibrary(const std::string&) override { return nullptr; }

  void Watch(TPoorPascal& pascal) { pascal_ = &pascal; }

 private:
  int processed_ = 0;
  TPoorPascal* pascal_ = nullptr;
};

std::int32_t FailureOf(const ScriptArguments& arguments) {
  return !arguments.empty() && arguments.front().value.integer == kFailingArgument ? kFailingArgument : 0;
}

void ConnectHost(TPoorPascal& pascal) {
  ScriptCallbacks& callbacks = pascal.Callbacks();
  callbacks.ProcParam = [](const std::string&, std::int32_t, const ScriptArguments& arguments, std::int32_t& errCd) {
    errCd = FailureOf(arguments);
  };
  callbacks.IntFuncParam = [](const std::string&, std::int32_t index, const ScriptArguments& arguments,
                              std::int32_t& errCd, std::int64_t& result) {
    errCd = FailureOf(arguments);
    result = index;
  };
  callbacks.RealFuncParam = [](const std::string&, std::int32_t, const ScriptArguments& arguments,
                               std::int32_t& errCd, double& result) {
    errCd = FailureOf(arguments);
    result = 0.5;
  };
  callbacks.StrFuncParam = [](const std::string& name, std::int32_t, const ScriptArguments& arguments,
                              std::int32_t& errCd, std::string& result) {
    errCd = FailureOf(arguments);
    result = name;
  };
  callbacks.ErrorProc = [](std::int32_t code, std::string& message) { message = "host " + std::to_string(code); };
  callbacks.IntObjParam = [](const std::string&, std::int32_t index, ObjectAccess, std::int32_t& errCd,
                             std::int64_t& value) {
    errCd = index == kFailingArgument && value == kFailingArgument ? kFailingArgument : 0;
  };
  callbacks.RealObjParam = [](const std::string&, std::int32_t, ObjectAccess, std::int32_t&, double& value) {
    value += 1;
  };
  callbacks.StrObjParam = [](const std::string&, std::int32_t, ObjectAccess, std::int32_t&, std::string& value) {
    value += "'";
  };
  pascal.RegisterInteger("Limit", true, false, 0, 10);
  pascal.RegisterReal("Scale", false, false, 0, 1.5);
  pascal.RegisterString("Label", true, false, 0, "L");
  pascal.RegisterInteger("Feed", false, true, kFailingArgument, 100);
  pascal.RegisterReal("Speed", false, true, 2, 0.25);
  pascal.RegisterString("Title", false, true, 3, "T");
}

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = bytes.find('\n'); end != std::string_view::npos; end = bytes.find('\n', start)) {
    lines.emplace_back(bytes.substr(start, end - start));
    start = end + 1;
  }
  lines.emplace_back(bytes.substr(start));
  return lines;
}

struct Ending {
  std::optional<std::string> error;
  bool aborted = false;
  bool operator==(const Ending&) const = default;
};

Ending RunOnce(const std::vector<std::string>& declarations, const std::vector<std::string>& source) {
  QuietPlatform platform;
  TPoorPascal pascal(platform);
  platform.Watch(pascal);
  ConnectHost(pascal);
  pascal.Define() = {"FUZZ"};
  pascal.DeclarePrototype() = declarations;
  pascal.Source() = source;
  Ending ending;
  try {
    pascal.Run();
  } catch (const ScriptError& e) {
    ending.error = e.Text();
    Require(!ending.error->empty());
  }
  Require(!pascal.IsRunning());
  ending.aborted = pascal.IsAborted();
  return ending;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\0');
  std::vector<std::string> declarations;
  std::vector<std::string> source;
  if (split == std::string_view::npos) {
    source = Lines(bytes);
  } else {
    declarations = Lines(bytes.substr(0, split));
    source = Lines(bytes.substr(split + 1));
  }
  const Ending first = RunOnce(declarations, source);
  // A run aborted for memory depends on what was allocated before it.
  if (!first.aborted) Require(RunOnce(declarations, source) == first);
  return 0;
}
