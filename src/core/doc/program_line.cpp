/*
 * Parses program-number lines and builds the index and display texts from them; CompareEntries
 * gives the sort order the program index uses. The number is read from the characters after the
 * leading letter up to kProgramNumberEnd, and FourDigits pads it to four places.
 */
#include "doc/program_line.h"

#include <algorithm>
#include <charconv>

#include "base/numbers.h"
#include "base/sjis.h"

namespace osmet {
namespace {

constexpr std::size_t kNumberWidth = 4;

constexpr unsigned char UpperByte(unsigned char c) { return IsAsciiLower(c) ? c - ('a' - 'A') : c; }

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::optional<ProgramNumberLine> ReadProgramNumberLine(std::string_view line) {
  // Position 0 is the letter and is skipped; only characters before kProgramNumberEnd can hold the
  // number.
  const std::size_t end = std::min(line.size(), kProgramNumberEnd);
  std::size_t pos = 1;
  while (pos < end && line[pos] == ' ') ++pos;
  std::int32_t number = 0;
  for (; pos < end && IsDigit(static_cast<unsigned char>(line[pos])); ++pos) number = number * 10 + (line[pos] - '0');
  // A line with no digits after the letter, or only zeros, reads as 0 and is not a program-number
  // line.
  if (number <= 0) return std::nullopt;

  ProgramNumberLine result{number, std::string(line), false, false};
  // Set when the character at kProgramNumberEnd and the one before it are both digits, so digits
  // run on past the field read.
  result.numberCut = line.size() > kProgramNumberEnd && IsDigit(static_cast<unsigned char>(line[kProgramNumberEnd])) &&
                     IsDigit(static_cast<unsigned char>(line[kProgramNumberEnd - 1]));
  // For "O12(X)" the number is 12 and reading stops at "(" (pos 3), giving the entry "O0012(X)";
  // lines already holding four digits keep their text.
  if (line.size() < kProgramNumberEnd || !AllDigits(line.substr(1, kNumberWidth))) {
    std::string entry(1, line.front());
    entry += FourDigits(number);
    entry += line.substr(pos);
    result.entry = std::move(entry);
    result.rewritten = true;
  }
  return result;
}

std::int32_t EntryNumber(std::string_view indexEntry) {
  std::int32_t number = 0;
  const std::size_t end = std::min(indexEntry.size(), kProgramNumberEnd);
  for (std::size_t pos = 1; pos < end && IsDigit(static_cast<unsigned char>(indexEntry[pos])); ++pos) {
    number = number * 10 + (indexEntry[pos] - '0');
  }
  return number;
}

std::string DisplayEntry(std::string_view indexEntry, ProgramDialect dialect) {
  std::string display = ProgramLabel(dialect, EntryNumber(indexEntry));
  if (dialect.Second()) {
    const std::size_t slash = sjis::Find(indexEntry, "/");
    // A "/" as the last byte adds nothing to the label.
    if (slash != sjis::npos && slash + 1 < indexEntry.size()) {
      display += " (";
      display += indexEntry.substr(slash + 1);
      display += ')';
    }
    return display;
  }
  const std::size_t open = sjis::Find(indexEntry, "(");
  if (open == sjis::npos) return display;
  // An unclosed "(" copies the rest of the line.
  const std::size_t close = sjis::Find(indexEntry, ")", open);
  display += ' ';
  display += indexEntry.substr(open, close == sjis::npos ? sjis::npos : close - open + 1);
  return display;
}

std::string NewProgramEntry(ProgramDialect dialect, std::int32_t number) {
  std::string entry(1, dialect.letter);
  entry += FourDigits(number);
  if (dialect.Second()) entry += '/';
  return entry;
}

std::string FourDigits(std::int32_t number) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
  std::string text(digits, end);
  // Padding only widens: 12 becomes "0012", while 12345 stays "12345".
  if (text.size() < kNumberWidth) text.insert(0, kNumberWidth - text.size(), '0');
  return text;
}

std::string ProgramLabel(ProgramDialect dialect, std::int32_t number) {
  std::string label(1, dialect.letter);
  label += ':';
  label += FourDigits(number);
  return label;
}

int CompareEntries(std::string_view a, std::string_view b) {
  // Bytes of double-byte characters compare as they are; only single-byte
  // letters fold.
  bool trailA = false;
  bool trailB = false;
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto byteA = static_cast<unsigned char>(a[i]);
    const auto byteB = static_cast<unsigned char>(b[i]);
    // A trail byte of a double-byte character is compared unfolded, even when it lies in the
    // lowercase ASCII range.
    const unsigned char x = trailA ? byteA : UpperByte(byteA);
    const unsigned char y = trailB ? byteB : UpperByte(byteB);
    if (x != y) return x < y ? -1 : 1;
    // A byte counts as a lead only when the byte before was not one, so a trail byte in the lead
    // range does not start a new pair.
    trailA = !trailA && sjis::IsLeadByte(byteA);
    trailB = !trailB && sjis::IsLeadByte(byteB);
  }
  // On a common prefix, the shorter text sorts first.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

}  // namespace osmet
