// Feeds arbitrary bytes to ReadWord. The first byte chooses the mode (call
// arguments, value from an expression, NoKetaCheck); the rest is the token.
// Besides the sanitizers' findings, a broken invariant stops the run: the
// value is always a finite number, a word fault never abandons the block,
// and a word without a fault has a number part of at most 10 characters
// unless a mode lifts the limit.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "interp/word_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view token(reinterpret_cast<const char*>(data + 1), size - 1);
  const osmet::WordReadMode mode{(choice & 1) != 0, (choice & 2) != 0, (choice & 4) != 0};

  const osmet::WordValue word = osmet::ReadWord(token, mode);
  if (!std::isfinite(word.value)) __builtin_trap();
  if (word.fault && word.fault->abandonsBlock) __builtin_trap();
  const bool toolWordExempt = mode.noKetaCheck && token.starts_with('T');
  const bool limited = !mode.callArgumentMode && !mode.valueFromExpression && !toolWordExempt;
  if (!word.fault && limited && token.size() > 11) __builtin_trap();
  return 0;
}
