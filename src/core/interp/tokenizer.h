#pragma once
// Splits one block of NC text (Shift-JIS bytes, after the replace-post
// table) into its tokens: address words, macro keywords with their
// arguments, comments and the right-hand side of an assignment.
//
//   IF[#1EQ1]GOTO10     -> IF[#1EQ1]  GOTO10
//   IF[#1GT0]THEN#2=5   -> IF[#1GT0]  THEN  #2  =5
//   #1=#2+#3*2          -> #1  =#2+#3*2
//   G01 X-#1 (ｺﾒﾝﾄ)     -> G01  X-#1  (ｺﾒﾝﾄ)
//
// Blanks outside comments are dropped. A byte outside printable ASCII
// outside a comment stops the block with "不正な文字があります！"; inside a
// comment (and in the raw part of a SETVN statement) every byte is kept.

#include <string>
#include <string_view>
#include <vector>

#include "interp/lexer_outcome.h"
#include "interp/lexer_settings.h"

namespace osmet {

struct TokenizeResult {
  // The tokens in block order. The list starts with one empty token, so an
  // empty or blank block gives exactly one empty token; otherwise no token
  // is empty. After an invalid character it holds the tokens read so far.
  std::vector<std::string> Tokens;
  BlockOutcome outcome;
};

// A pure function of its arguments. Silent reporting (look-ahead passes and
// the DO/END and sequence-number searches) gives no message for an invalid
// character; the tokenizing stops there all the same.
TokenizeResult Tokenize(std::string_view text, const LexerSettings& settings, LexReporting reporting);

// The same into a list the caller keeps, whose storage is reused block after
// block (the run loop tokenizes every block of a run).
BlockOutcome TokenizeInto(std::string_view text, const LexerSettings& settings, LexReporting reporting,
                          std::vector<std::string>& tokens);

}  // namespace osmet
