#pragma once
// SearchLine: the search of the jumps and of the run loop over the lines of
// the program being executed, for a keyword ("N", "DO", "END") followed by a
// number, in any token of a line.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interp/lexer_settings.h"
#include "interp/program_lines.h"

namespace osmet {

enum class SearchDirection {
  Backward,         // from `start` toward the first line
  ForwardWrapping,  // from `start` to the end, then from the first line up to and including start - 1
  Forward,          // from `start` to the end only
};

// The first row from `start` in `direction` holding a token that begins with
// `keyword` and whose number after the keyword equals `number`; nullopt when
// there is none. Only rows whose text contains the keyword are tokenized; a
// row the tokenizer refuses does not match (no message). `start` may lie
// outside the program: before the end the search moves away from, it begins
// at that end; past the end it moves toward, nothing is visited there (a
// backward search from -1 finds nothing; a wrapping search from LineCount()
// goes on from row 0).
std::optional<std::size_t> SearchLine(const ProgramLines& lines, std::int64_t start, std::string_view keyword,
                                      SearchDirection direction, std::int32_t number, const LexerSettings& settings);

}  // namespace osmet
