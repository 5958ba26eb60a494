// The arguments of a macro call: every word after G65 or G66 (or after a
// special code that made the block a macro call) goes into the local
// variables of the level the call opens instead of being executed.
#include <array>
#include <cstddef>

#include "base/numbers.h"
#include "interp/block_executor.h"

namespace osmet {
namespace {

// #33, the last local variable.
constexpr std::int32_t kLastLocalVariable = static_cast<std::int32_t>(kLocalVariableCount);
// The second argument form: the sets I, J, K from #4 on.
constexpr std::int32_t kFirstSetVariable = 4;
constexpr std::int32_t kSetSize = 3;
// P in a block whose program a special code chose.
constexpr std::int32_t kSecondProgramVariable = 16;

// The first argument form: the variable of each letter; 0 = not a plain
// argument (G, N, O are ignored; I, J, K, L and P have their own rules).
constexpr LetterArray<std::int32_t> kArgumentVariables = {
    1,  2,  3,           // A B C
    7,  8,  9,           // D E F
    0,  11,              // G H
    0,  0,  0,  0,       // I J K L
    13, 0,  0,  0,       // M N O P
    17, 18, 19, 20, 21,  // Q R S T U
    22, 23, 24, 25, 26,  // V W X Y Z
};

}  // namespace

std::optional<std::int32_t> BlockExecutor::ArgumentSets::Next(std::size_t axis) {
  // A new set starts with an I after any word of the set, a J after J or K,
  // a K after K.
  if (set < 0 || axis <= lastAxis) ++set;
  lastAxis = axis;
  const std::int32_t number = kFirstSetVariable + kSetSize * set + static_cast<std::int32_t>(axis);
  if (number > kLastLocalVariable) return std::nullopt;
  return number;
}

TokenResult BlockExecutor::MacroArgument(std::size_t letter, const PreparedToken& token) {
  // A G66 call text keeps the arguments as evaluated now.
  if (call_.modal) call_.callText.emplace_back(block_.tokenIndex, token.text);

  std::optional<std::int32_t> variable;
  switch (letter) {
    case Letter('L'):
      state_.WordTable[letter] = token.value;  // the repeat count
      return TokenResult::Next();
    case Letter('P'):
      if (!call_.program) {
        call_.program = RoundToInt32(token.value).value_or(0);
        state_.WordTable[letter] = token.value;
        return TokenResult::Next();
      }
      variable = kSecondProgramVariable;
      break;
    case Letter('I'):
    case Letter('J'):
    case Letter('K'):
      variable = call_.argumentSets.Next(letter - Letter('I'));
      break;
    default:
      if (kArgumentVariables[letter] != 0) variable = kArgumentVariables[letter];
      break;
  }
  if (!variable) return TokenResult::Next();
  // The nesting check of the call keeps the level within the table.
  LocalVariableLevel& level = state_.LocalVariables[static_cast<std::size_t>(state_.MacroLevel) + 1];
  level[static_cast<std::size_t>(*variable) - 1] = LocalVariable{token.value, token.vacant, token.hasPoint};
  return TokenResult::Next();
}

}  // namespace osmet
