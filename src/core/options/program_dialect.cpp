/*
 * Derives the program letter from the options and tests lines against it. The first byte is
 * compared after folding to upper case, and the 'L' dialect also needs a "/".
 */
#include "options/program_dialect.h"

#include "base/numbers.h"
#include "base/sjis.h"

namespace osmet {
namespace {

constexpr unsigned char UpperByte(unsigned char c) { return IsAsciiLower(c) ? c - ('a' - 'A') : c; }

}  // namespace

ProgramDialect ProgramDialect::FromOptions(const OptionsBlock& options) {
  const auto letter = static_cast<unsigned char>(options.Ono_Adress());
  // A lower-case letter such as 'l' becomes 'L'. A digit or a blank keeps the default 'O'.
  return {IsAsciiLetter(letter) ? static_cast<char>(UpperByte(letter)) : ProgramDialect{}.letter};
}

bool StartsWithProgramLetter(std::string_view line, ProgramDialect dialect) {
  return !line.empty() && UpperByte(static_cast<unsigned char>(line.front())) == dialect.letter;
}

bool IsProgramNumberLine(std::string_view line, ProgramDialect dialect) {
  return StartsWithProgramLetter(line, dialect) && (!dialect.Second() || sjis::Find(line, "/") != sjis::npos);
}

}  // namespace osmet
