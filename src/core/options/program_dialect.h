#pragma once
// The program letter of the option Ono_Adress and the rule of the lines that
// start a program. A program-number line starts with the program letter, in
// either letter case (the editor refuses such lines in either case, and
// every search for a program ignores case). In the second dialect (letter
// 'L') the line must also hold a "/", which ends the program number; an L
// line without one is ordinary text. The document and the interpreter both
// judge lines by this rule.

#include <cstddef>
#include <string_view>

#include "options/options_block.h"

namespace osmet {

// Letter and four digits.
inline constexpr std::size_t kProgramNumberEnd = 5;

struct ProgramDialect {
  char letter = 'O';

  // The letter of Ono_Adress; 'O' when that is not a single-byte letter.
  static ProgramDialect FromOptions(const OptionsBlock& options);
  // Program-number lines carry a "/" (letter 'L').
  bool Second() const { return letter == 'L'; }
  // Column of the caret just behind the program number.
  std::size_t NumberEndColumn() const { return Second() ? kProgramNumberEnd + 1 : kProgramNumberEnd; }
};

bool StartsWithProgramLetter(std::string_view line, ProgramDialect dialect);
bool IsProgramNumberLine(std::string_view line, ProgramDialect dialect);

}  // namespace osmet
