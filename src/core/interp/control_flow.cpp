// Macro statements of block execution: IF, THEN, GOTO, WHILE, DO, END and
// the jumps they make at the end of the block.
#include "interp/block_executor.h"

namespace osmet {

TokenResult BlockExecutor::MacroStatement(const PreparedToken&) {
  state_.Flags.MacroStatementBlock[block_.pass] = true;
  return TokenResult::Next();
}

std::optional<InterpreterMessage> BlockExecutor::PerformJumps() { return std::nullopt; }

}  // namespace osmet
