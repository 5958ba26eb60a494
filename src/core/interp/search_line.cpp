#include "interp/search_line.h"

#include <algorithm>
#include <string>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/sjis.h"
#include "interp/tokenizer.h"

namespace osmet {
namespace {

// The token is the keyword followed by exactly the searched number ("N0020"
// for N 20). A sign alone or a number too large to read is no number.
bool TokenNamesNumber(std::string_view token, std::string_view keyword, std::int32_t number) {
  if (!token.starts_with(keyword)) return false;
  try {
    const LeadingNumber read = ParseLeadingNumber(token.substr(keyword.size()));
    return read.next != 0 && read.value == static_cast<Real>(number);
  } catch (const ConversionError&) {
    return false;
  }
}

// Only a row that holds the keyword is worth tokenizing; a row the tokenizer
// refuses (an invalid character outside a comment) never matches.
bool RowMatches(const std::string& text, std::string_view keyword, std::int32_t number, const LexerSettings& settings) {
  if (sjis::Find(text, keyword) == std::string::npos) return false;
  const TokenizeResult tokenized = Tokenize(text, settings, LexReporting::Silent);
  if (tokenized.outcome.Abandoned()) return false;
  return std::ranges::any_of(tokenized.Tokens,
                             [&](const std::string& token) { return TokenNamesNumber(token, keyword, number); });
}

}  // namespace

std::optional<std::size_t> SearchLine(const ProgramLines& lines, std::int64_t start, std::string_view keyword,
                                      SearchDirection direction, std::int32_t number, const LexerSettings& settings) {
  const auto count = static_cast<std::int64_t>(lines.LineCount());
  const auto matches = [&](std::int64_t row) {
    return RowMatches(lines.Line(static_cast<std::size_t>(row)), keyword, number, settings);
  };
  // Rows [from, to) of the program, first to last.
  const auto firstMatchUpward = [&](std::int64_t from, std::int64_t to) -> std::optional<std::size_t> {
    for (std::int64_t row = std::max<std::int64_t>(from, 0); row < std::min(to, count); ++row) {
      if (matches(row)) return static_cast<std::size_t>(row);
    }
    return std::nullopt;
  };

  if (direction == SearchDirection::Backward) {
    for (std::int64_t row = std::min(start, count - 1); row >= 0; --row) {
      if (matches(row)) return static_cast<std::size_t>(row);
    }
    return std::nullopt;
  }
  if (const std::optional<std::size_t> found = firstMatchUpward(start, count)) return found;
  // Wrapping on from the first row up to the row before the start: the row of
  // a jumping block (start - 1) is examined last, so GOTO may name its own block.
  if (direction == SearchDirection::ForwardWrapping) return firstMatchUpward(0, start);
  return std::nullopt;
}

}  // namespace osmet
