// Call set-up of block execution: M98, M99, G65, G66, G67, the arguments of a
// macro call and the special-code calls.
#include "interp/block_executor.h"

namespace osmet {

void BlockExecutor::BeginCallSetUp() {}

void BlockExecutor::UndoCallSetUp() {}

TokenResult BlockExecutor::MacroArgument(std::size_t, const PreparedToken&) { return TokenResult::Next(); }

void BlockExecutor::CompleteCalls() {}

}  // namespace osmet
