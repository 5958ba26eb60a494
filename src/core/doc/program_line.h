#pragma once
// The program-number lines of a document and the two forms under which a
// program is listed: the index entry (the program's whole first line, e.g.
// O0012(BRACKET)) and the display entry (O:0012 (BRACKET)). Which lines are
// program-number lines is the rule of options/program_dialect.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "options/program_dialect.h"

namespace osmet {

inline constexpr std::int32_t kMaxProgramNumber = 9999;

// A program-number line as the index keeps it.
struct ProgramNumberLine {
  std::int32_t number = 0;
  std::string entry;       // the line, rewritten with four digits when needed
  bool rewritten = false;  // the four characters after the letter were not four digits
  bool numberCut = false;  // digits go on after the four characters: they are not part of the number
};

// Reads the number from the four characters after the letter (leading blanks
// skipped, up to the first other character). Nothing when it is 0 or less.
// Otherwise, unless those characters were four digits, the line is rewritten
// as letter + four digits + the rest from the first character not read
// (O12(X) -> O0012(X), O1 -> O0001).
std::optional<ProgramNumberLine> ReadProgramNumberLine(std::string_view line);

// The program number of an index entry (its characters 2..5); 0 when none.
std::int32_t EntryNumber(std::string_view indexEntry);
// Letter + ":" + four digits, then " " + the first parenthesised part of the
// line, or in the second dialect " (" + the text after "/" + ")".
std::string DisplayEntry(std::string_view indexEntry, ProgramDialect dialect);
// The first line of a new program: letter + four digits (+ "/").
std::string NewProgramEntry(ProgramDialect dialect, std::int32_t number);
// "%.4d".
std::string FourDigits(std::int32_t number);
// Letter + ":" + four digits, as questions name a program.
std::string ProgramLabel(ProgramDialect dialect, std::int32_t number);

// The order of both lists: by text, single-byte letters without regard to case.
int CompareEntries(std::string_view a, std::string_view b);

}  // namespace osmet
