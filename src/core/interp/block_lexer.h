#pragma once
// The whole lexer over one block: tokenizing, then the checks and
// preparation of every token in order, up to the end of the block or the
// token that abandons it. Used where no token is executed in between: the
// look-ahead passes (over copies of the state), the `osmet tokens` command,
// tests and benchmarks. Block execution prepares token by token instead
// (PrepareToken), executing each before the next is prepared.

#include <string>
#include <string_view>
#include <vector>

#include "interp/calc.h"
#include "interp/lexer_outcome.h"
#include "interp/lexer_settings.h"
#include "interp/run_fields.h"
#include "interp/token_checks.h"

namespace osmet {

struct LexedBlock {
  std::vector<std::string> Tokens;      // as Tokenize gave them
  std::vector<PreparedToken> prepared;  // one per token handled, in order
  BlockOutcome outcome;
};

// `text` is the block after the replace-post table. The calculator's last
// variable read is cleared first, as at the start of every block. The
// calculator must be built over `fields`.
LexedBlock LexBlock(std::string_view text, const LexerSettings& settings, TPCalc& calc, RunFields& fields,
                    LexReporting reporting);

}  // namespace osmet
