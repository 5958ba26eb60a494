#pragma once
// Runs scripts for the tests: an interpreter over the fake platform whose
// host declares Print(S: String), PrintI(V: Integer) and PrintR(V: Real);
// each call prints one line (reals in the FloatToStr form). Sources and
// printed lines are UTF-8; errors are the Shift-JIS texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/messages.h"
#include "script/poor_pascal.h"
#include "support/fake_script_platform.h"

namespace osmet::test {

struct ScriptOutcome {
  std::vector<std::string> printed;  // UTF-8
  std::optional<std::string> error;  // Shift-JIS, when an error ended the run
  bool aborted = false;
};

class ScriptHarness {
 public:
  ScriptHarness();

  // Runs a source (UTF-8, lines split at line breaks) with the Print routines
  // and `declarations` declared.
  ScriptOutcome Run(std::string_view sourceUtf8);

  FakeScriptPlatform platform;
  script::TPoorPascal pascal{platform};
  std::vector<std::string> declarations;  // more DeclarePrototype lines, Shift-JIS

 private:
  std::vector<std::string> printed_;
};

// Shift-JIS lines of a UTF-8 text.
std::vector<std::string> SjisLines(std::string_view utf8);

// The catalogue text with its "%s" filled in, as the run raises it.
std::string ScriptMessage(MsgId id, std::string_view fillerUtf8 = {});

}  // namespace osmet::test
