// osmet find: the occurrences of a text in an NC file, found exactly as the
// editor's search finds them (character starts only, single-byte letters
// folded unless --case, whole numbers and line starts on request). The find
// dialog's options of --prm (FindWordOption, FindCompareOption) are the
// starting states of --whole-number and --case.

#include <string>

#include "base/cp932.h"
#include "base/fstring.h"
#include "cli/commands.h"
#include "cli/line_locator.h"
#include "cli/option_arguments.h"

namespace osmet::cli {

int RunFind(Context& context) {
  const TOsmetOp op = TakeOptionArguments(context.args);
  bool wholeNumber = op.Options().FindWordOption();
  bool lineStart = false;
  bool caseSensitive = op.Options().FindCompareOption();
  std::vector<std::string> operands;
  for (const auto& arg : context.args) {
    if (arg == "--whole-number") {
      wholeNumber = true;
    } else if (arg == "--line-start") {
      lineStart = true;
    } else if (arg == "--case") {
      caseSensitive = true;
    } else if (arg.starts_with("--")) {
      throw UsageError("unknown option " + arg);
    } else {
      operands.push_back(arg);
    }
  }
  if (operands.size() != 2 || operands[1].empty()) throw UsageError(UsageLine("find"));
  const std::string& path = operands[0];
  bool lossy = false;
  const std::string text = cp932::FromUtf8(operands[1], &lossy);
  if (lossy) throw UsageError("the text holds characters that Shift-JIS cannot hold");

  const std::int64_t size = TFString::FileSizeOf(path);
  LineLocator lines(path);
  int found = 0;
  // The next search starts behind the occurrence: a whole character later,
  // so that the searched region again begins at a character start.
  for (std::int64_t position = 0; position < size; position += static_cast<std::int64_t>(text.size())) {
    if (!TFString::FindForward(path, position, lineStart, wholeNumber, caseSensitive, text)) break;
    const LocatedLine line = lines.Locate(position);
    context.out << path << ':' << line.number << ':' << line.column << ": " << Utf8(line.text) << '\n';
    ++found;
  }
  context.out << found << (found == 1 ? " occurrence\n" : " occurrences\n");
  return found > 0 ? kExitOk : kExitFailure;
}

}  // namespace osmet::cli
