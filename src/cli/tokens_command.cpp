// osmet tokens: the tokens of one block, as the block lexer splits it, one
// per line; or the lexer's message when it refuses the block. The block is
// lexed as the executing pass would lex it (all checks, the expressions
// evaluated over a fresh machine state in which every variable is vacant),
// without the replace-post table.

#include <string>
#include <vector>

#include "base/cp932.h"
#include "cli/commands.h"
#include "cli/option_arguments.h"
#include "interp/block_lexer.h"
#include "interp/persistent_store.h"

namespace osmet::cli {
namespace {


// Keeps the calculator's messages for the command to print.
class MessageCollector : public NullInterpreterHost {
 public:
  void ShowError(const InterpreterMessage& message) override { messages.push_back(message); }

  std::vector<InterpreterMessage> messages;
};

}  // namespace

int RunTokens(Context& context) {
  const TOsmetOp op = TakeOptionArguments(context.args);
  std::vector<std::string>& args = context.args;
  const bool optionsEnded = !args.empty() && args[0] == "--";
  if (optionsEnded) args.erase(args.begin());
  if (args.size() != 1 || (!optionsEnded && args[0].starts_with("--"))) throw UsageError(UsageLine("tokens"));
  bool lossy = false;
  const std::string block = cp932::FromUtf8(args[0], &lossy);
  if (lossy) throw UsageError("the block holds characters that Shift-JIS cannot hold");

  MachineState state;
  RunFields fields;
  fields.Decimals = InterpreterDecimals(op.Options());
  PersistentStore store;
  MessageCollector host;
  TPCalc calc(state, fields, store, op.Options(), host);
  const LexedBlock lexed = LexBlock(block, LexerSettingsFrom(op.Options()), calc, fields, LexReporting::Report);

  // A calculator error abandons the block, so its message comes last.
  std::vector<InterpreterMessage> messages = lexed.outcome.Messages();
  messages.insert(messages.end(), host.messages.begin(), host.messages.end());
  if (!messages.empty()) {
    for (const InterpreterMessage& message : messages) context.err << "error: " << Utf8(message.textSjis) << '\n';
    return kExitFailure;
  }
  for (const std::string& token : lexed.Tokens) {
    if (!token.empty()) context.out << Utf8(token) << '\n';
  }
  return kExitOk;
}

}  // namespace osmet::cli
