#pragma once
// How the handling of one token leaves its block: go on with the next token,
// end the block (the end-of-block steps still run), or abort it (the error
// is shown, ProgramControlCode is -4 and nothing later in the block is done).
#include <optional>

#include "interp/interp_host.h"

namespace osmet {

enum class BlockFlow { Continue, EndOfBlock, Abort };

struct TokenResult {
  BlockFlow flow = BlockFlow::Continue;
  std::optional<InterpreterMessage> error;  // with Abort, shown by the executing pass

  static TokenResult Next() { return {}; }
  static TokenResult EndBlock() { return {BlockFlow::EndOfBlock, std::nullopt}; }
  static TokenResult Fail(MsgId id) { return {BlockFlow::Abort, MakeInterpreterMessage(id)}; }
};

}  // namespace osmet
