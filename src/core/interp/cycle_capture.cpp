// Canned cycles in block execution: selecting a cycle and capturing its words
// as cycle parameters.
#include "interp/block_executor.h"

namespace osmet {

std::optional<TokenResult> BlockExecutor::CaptureCycleWord(std::size_t, const PreparedToken&) { return std::nullopt; }

void BlockExecutor::SelectCycle(std::int32_t code) { state_.ModalRecord[kCycleGroup] = code; }

}  // namespace osmet
