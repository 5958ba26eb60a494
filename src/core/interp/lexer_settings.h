#pragma once
// The options the block lexer reads, taken from the options block once.

#include <cstdint>

#include "options/options_block.h"
#include "options/program_dialect.h"

namespace osmet {

struct LexerSettings {
  std::int32_t atanFormat = 0;  // ATAN_Op: with 3, "," after ATAN stays in its token
  bool noKetaCheck = false;     // NoKetaCheck: T words have no digit limit
  char programLetter = 'O';     // Ono_Adress: the program-number address
  ProgramDialect dialect;       // Ono_Adress: which lines are program-number lines
};

inline LexerSettings LexerSettingsFrom(const OptionsBlock& options) {
  return {options.ATAN_Op(), options.NoKetaCheck(), options.Ono_Adress(), ProgramDialect::FromOptions(options)};
}

}  // namespace osmet
