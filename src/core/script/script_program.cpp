/*
 * Turns source lines into one prepared text and its token list, built once per program.
 * PrepareSource tokenizes each line apart, drops comments and lines left empty, joins a line's
 * tokens with single blanks and the lines with CRLF. The constructor tokenizes that text again,
 * records each literal's value by token index, then pairs parentheses and block words.
 * PairPartners must follow Tokenize, because it sizes partners_ from tokens_.
 */
#include "script/script_program.h"

#include "script/script_numbers.h"

namespace osmet::script {

std::string PrepareSource(const std::vector<std::string>& sourceLines) {
  constexpr std::string_view kLineBreak = "\r\n";
  std::string text;
  for (const std::string& line : sourceLines) {
    TPPAParser parser(line);
    std::string joined;
    for (Token token = parser.Next(); token.kind != TokenKind::End; token = parser.Next()) {
      if (token.kind == TokenKind::Comment) continue;
      // Tokens are re-joined with one blank each, so "x:=1;  // note" becomes "x := 1 ;".
      if (!joined.empty()) joined += ' ';
      joined += parser.TextOf(token);
    }
    // A line holding only blanks or a comment adds nothing, not even a line break.
    if (joined.empty()) continue;
    if (!text.empty()) text += kLineBreak;
    text += joined;
  }
  return text;
}

int BlockDepthChange(Word word) {
  switch (word) {
    case Word::Begin:
    case Word::Case:
    case Word::Repeat:
      return 1;
    case Word::End:
    case Word::Until:
      return -1;
    default:
      return 0;
  }
}

ScriptProgram::ScriptProgram(const std::vector<std::string>& sourceLines) : text_(PrepareSource(sourceLines)) {
  Tokenize();
  PairPartners();
}

std::string_view ScriptProgram::TextAt(std::uint32_t index) const {
  const Token& token = At(index);
  return std::string_view(text_).substr(token.offset, token.length);
}

void ScriptProgram::Tokenize() {
  TPPAParser parser(text_);
  for (Token token = parser.Next(); token.kind != TokenKind::End; token = parser.Next()) {
    if (token.kind != TokenKind::Comment) tokens_.push_back(token);
  }
  // end_ keeps kind End and length 0, so At and TextAt past the last token give an End token with
  // an empty text.
  end_.offset = static_cast<std::uint32_t>(text_.size());
  // One literal slot and one string slot per token, indexed like tokens_; tokens that are not
  // literals keep valid false and an empty string.
  literals_.resize(tokens_.size());
  strings_.resize(tokens_.size());
  for (std::size_t i = 0; i < tokens_.size(); ++i) {
    const std::string_view literal = parser.TextOf(tokens_[i]);
    Literal& value = literals_[i];
    switch (tokens_[i].kind) {
      case TokenKind::Integer:
        // A literal IntegerLiteralValue rejects leaves valid false, so IntegerAt reports nothing
        // for it.
        if (const auto integer = IntegerLiteralValue(literal)) value = {true, *integer, 0};
        break;
      case TokenKind::Real:
        if (const auto real = RealLiteralValue(literal)) value = {true, 0, *real};
        break;
      case TokenKind::String:
        strings_[i] = StringLiteralValue(literal);
        value.valid = true;
        break;
      default:
        break;
    }
  }
}

void ScriptProgram::PairPartners() {
  partners_.assign(tokens_.size(), kNoPartner);
  std::vector<std::uint32_t> parentheses;
  std::vector<std::uint32_t> blocks;
  for (std::uint32_t i = 0; i < tokens_.size(); ++i) {
    const Word word = tokens_[i].word;
    if (word == Word::LeftParen) parentheses.push_back(i);
    // A ")" with no open "(" is skipped, and so is a closer with no open block; an opener left
    // unclosed keeps kNoPartner.
    if (word == Word::RightParen && !parentheses.empty()) {
      partners_[parentheses.back()] = i;
      parentheses.pop_back();
    }
    const int change = BlockDepthChange(word);
    if (change > 0) blocks.push_back(i);
    // Any closer pops the innermost opener whatever its word: in "BEGIN REPEAT x UNTIL y END"
    // REPEAT pairs with UNTIL and BEGIN with END.
    if (change < 0 && !blocks.empty()) {
      partners_[blocks.back()] = i;
      blocks.pop_back();
    }
  }
}

}  // namespace osmet::script
