/*
 * Drives a TPoorPascal interpreter for tests. The constructor hooks the interpreter's ProcParam
 * callback so that calls to PRINT, PRINTI or PRINTR with one argument append one UTF-8 line to
 * printed_. Run converts the source to Shift-JIS lines, declares the three print prototypes
 * followed by `declarations`, and runs it. It then collects the printed lines, any ScriptError
 * text and the aborted flag into one outcome.
 */
#include "script_harness.h"

#include "base/cp932.h"
#include "base/message_text.h"
#include "script/script_numbers.h"

namespace osmet::test {

using script::ScriptArguments;
using script::ScriptType;

ScriptHarness::ScriptHarness() {
  // Calls with any other argument count are ignored, and the integer and result parameters of the
  // callback are left unused.
  pascal.Callbacks().ProcParam = [this](const std::string& name, std::int32_t, const ScriptArguments& arguments,
                                        std::int32_t&) {
    if (arguments.size() != 1) return;
    const script::ScriptValue& value = arguments.front().value;
    if (name == "PRINT") printed_.push_back(cp932::ToUtf8(value.text));
    if (name == "PRINTI") printed_.push_back(script::IntegerToText(value.integer));
    if (name == "PRINTR") printed_.push_back(script::FloatToStr(value.real));
  };
}

ScriptOutcome ScriptHarness::Run(std::string_view sourceUtf8) {
  // Cleared first so an outcome holds only the lines of this run when one harness runs several
  // sources.
  printed_.clear();
  pascal.Source() = SjisLines(sourceUtf8);
  // Assigning replaces whatever prototype list the interpreter held before the test's own
  // declarations are appended after the three print routines.
  pascal.DeclarePrototype() = {"procedure Print(S: String);", "procedure PrintI(V: Integer);",
                               "procedure PrintR(V: Real);"};
  pascal.DeclarePrototype().insert(pascal.DeclarePrototype().end(), declarations.begin(), declarations.end());
  ScriptOutcome outcome;
  // A ScriptError is caught and becomes outcome.error, so lines printed before the error are still
  // returned; other exceptions propagate.
  try {
    pascal.Run();
  } catch (const ScriptError& e) {
    outcome.error = e.Text();
  }
  outcome.printed = printed_;
  outcome.aborted = pascal.IsAborted();
  return outcome;
}

std::vector<std::string> SjisLines(std::string_view utf8) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The `<=` makes a text ending in a line break yield a final empty line and an empty text yield
  // one empty line; e.g. "a\r\nb\n" gives "a", "b" and "".
  while (start <= utf8.size()) {
    std::size_t end = utf8.find('\n', start);
    if (end == std::string_view::npos) end = utf8.size();
    std::string_view line = utf8.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(cp932::FromUtf8(line));
    start = end + 1;
  }
  return lines;
}

std::string ScriptMessage(MsgId id, std::string_view fillerUtf8) {
  // The filler is converted to Shift-JIS before MessageWith fills it in, so the result compares
  // directly with outcome.error.
  return MessageWith(id, cp932::FromUtf8(fillerUtf8));
}

}  // namespace osmet::test
