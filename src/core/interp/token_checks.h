#pragma once
// The checks and preparation of one token, in their order: skipped tokens
// and comments, the first character, AxisLikeWord, pre-evaluation of the
// expressions inside the token by the calculator, macro keywords, lowercase
// and address-only tokens, and the word's value (ReadWord). Block execution
// calls this for each token in turn, so that an assignment made by one token
// is seen by the expressions of the next.

#include <optional>
#include <string>
#include <string_view>

#include "base/real.h"
#include "interp/calc.h"
#include "interp/lexer_outcome.h"
#include "interp/lexer_settings.h"
#include "interp/run_fields.h"
#include "interp/word_reader.h"

namespace osmet {

enum class TokenKind {
  Skipped,        // empty, or a SETVN statement (skipped whole)
  Comment,        // "(" ...: only the special comments are acted on
  MacroKeyword,   // DO, END, GOTO, IF, THEN, WHILE with their evaluated argument
  VariableName,   // "#" + number: the variable an assignment writes
  AssignedValue,  // "=" + value: the right-hand side; marks a macro statement block
  BlockSkip,      // "/" at block start (a number after it is read as its value)
  Word,           // an address word with its value
  IgnoredWord,    // a word whose value came out vacant, or whose second character is a letter
};

enum class MacroKeyword { None, Do, End, Goto, If, Then, While };

struct PreparedToken {
  TokenKind kind = TokenKind::Skipped;
  std::string text;  // the token after pre-evaluation ("X-#1" -> "X-5.")
  MacroKeyword keyword = MacroKeyword::None;
  bool axisLike = false;        // AxisLikeWord
  bool fromExpression = false;  // ValueFromExpression
  bool vacant = false;          // the calculator's vacant flag for this token
  // The value, for words, block skips and both sides of an assignment.
  Real value = 0;
  bool hasPoint = false;
};

struct TokenContext {
  const LexerSettings& settings;
  // The calculator for the expressions, and the run fields it is built over
  // (AxisLikeWord and ValueFromExpression are set per token). A look-ahead
  // pass hands a calculator built over copies of the state and the fields.
  TPCalc& calc;
  RunFields& fields;
  bool callArgumentMode = false;  // the rest of the block supplies macro-call arguments
};

// Prepares one token; faults go to `outcome`. nullopt when the token
// abandons the block ("ﾜｰﾄﾞの最初の1文字が不正です！", "小文字は使用できません！",
// "ｱﾄﾞﾚｽしかありません！", or a calculator error): no further token of the
// block is handled then. The calculator runs in mode 0 when the outcome
// reports, else in a silent mode.
std::optional<PreparedToken> PrepareToken(std::string_view token, TokenContext& context, BlockOutcome& outcome);

}  // namespace osmet
