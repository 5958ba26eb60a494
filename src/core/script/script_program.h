#pragma once
// The script text a run works on, tokenized once. The source lines are
// re-tokenized line by line with comments dropped, their tokens joined by
// single blanks, empty lines dropped and the lines joined with line breaks;
// that text is tokenized here once. Every piece of text the interpreter
// runs or evaluates is a range of these tokens: a piece cut at token
// boundaries tokenizes exactly into the tokens it covers, so nothing is ever
// re-tokenized. Literal values and the partners of parentheses and blocks
// are worked out once as well.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/script_token.h"

namespace osmet::script {

// Tokens [begin, end).
struct Range {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  bool Empty() const { return begin >= end; }
};

inline constexpr std::uint32_t kNoPartner = UINT32_MAX;

class ScriptProgram {
 public:
  explicit ScriptProgram(const std::vector<std::string>& sourceLines);

  std::uint32_t Size() const { return static_cast<std::uint32_t>(tokens_.size()); }
  Range All() const { return {0, Size()}; }

  // The token at `index`, the End token at and after the end.
  const Token& At(std::uint32_t index) const { return index < tokens_.size() ? tokens_[index] : end_; }
  std::string_view TextAt(std::uint32_t index) const;
  bool IsLast(std::uint32_t index) const { return index + 1 == tokens_.size(); }

  // Literal values: nothing when the literal does not fit.
  std::optional<std::int64_t> IntegerAt(std::uint32_t index) const {
    if (!literals_[index].valid) return std::nullopt;
    return literals_[index].integer;
  }
  std::optional<double> RealAt(std::uint32_t index) const {
    if (!literals_[index].valid) return std::nullopt;
    return literals_[index].real;
  }
  const std::string& StringAt(std::uint32_t index) const { return strings_[index]; }

  // The ")" closing the "(" at `index`, or kNoPartner.
  std::uint32_t ClosingParenthesis(std::uint32_t index) const { return partners_[index]; }
  // The END or UNTIL closing the BEGIN, CASE or REPEAT at `index` (BEGIN,
  // CASE and REPEAT raise the depth, END and UNTIL lower it), or kNoPartner.
  std::uint32_t ClosingBlock(std::uint32_t index) const { return partners_[index]; }

 private:
  struct Literal {
    bool valid = false;
    std::int64_t integer = 0;
    double real = 0;
  };

  void Tokenize();
  void PairPartners();

  std::string text_;
  std::vector<Token> tokens_;
  std::vector<Literal> literals_;
  std::vector<std::string> strings_;
  std::vector<std::uint32_t> partners_;
  Token end_;
};

// The prepared text of source lines (see ScriptProgram).
std::string PrepareSource(const std::vector<std::string>& sourceLines);

// Depth changes of the block words: +1 BEGIN, CASE, REPEAT; -1 END, UNTIL.
int BlockDepthChange(Word word);

}  // namespace osmet::script
