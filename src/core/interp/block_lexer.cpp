/*
 * Splits a block's text into tokens and prepares each one against the calculator and run fields.
 * It stops once the outcome marks the block abandoned. Tokens that fail preparation are left out
 * of `prepared`, but `Tokens` stays whole.
 */
#include "interp/block_lexer.h"

#include <utility>

#include "interp/tokenizer.h"

namespace osmet {

LexedBlock LexBlock(std::string_view text, const LexerSettings& settings, TPCalc& calc, RunFields& fields,
                    LexReporting reporting) {
  TokenizeResult tokenized = Tokenize(text, settings, reporting);
  LexedBlock block{std::move(tokenized.Tokens), {}, std::move(tokenized.outcome)};
  calc.ClearLastVariable();
  TokenContext context{settings, calc, fields};
  for (const std::string& token : block.Tokens) {
    if (block.outcome.Abandoned()) break;
    if (auto prepared = PrepareToken(token, context, block.outcome)) block.prepared.push_back(std::move(*prepared));
  }
  return block;
}

}  // namespace osmet
