/*
 * Turns one declaration line into a Routine. LineTokens tokenises the line once, drops comments
 * and serves the tokens through a cursor that every helper shares. ParseDeclaration reads the kind
 * word and the name, then the optional parameter groups, the result type for a function, the ";"
 * and the optional Index clause, in that order. Every helper raises ScriptError through Fail on
 * the first token it cannot accept and never returns after that, so no caller checks for errors.
 */
#include "script/declaration_parser.h"

#include <array>
#include <utility>
#include <vector>

#include "base/sjis.h"
#include "script/script_error.h"
#include "script/script_numbers.h"
#include "script/script_token.h"

namespace osmet::script {
namespace {

constexpr std::array<std::pair<Word, ScriptType>, 3> kTypeWords = {{
    {Word::Integer, ScriptType::Integer},
    {Word::Real, ScriptType::Real},
    {Word::String, ScriptType::String},
}};

// The tokens of one line without its comments.
class LineTokens {
 public:
  explicit LineTokens(std::string_view line) : parser_(line) {
    for (Token token = parser_.Next(); token.kind != TokenKind::End; token = parser_.Next()) {
      if (token.kind != TokenKind::Comment) tokens_.push_back(token);
    }
  }

  bool Empty() const { return tokens_.empty(); }
  // Past the last token Peek returns the default end_ token, so lookahead at the end of the line
  // compares as an ordinary non-matching token and never reads outside tokens_.
  const Token& Peek() const { return pos_ < tokens_.size() ? tokens_[pos_] : end_; }
  std::string_view PeekText() const { return parser_.TextOf(Peek()); }
  Word PeekWord() const { return Peek().word; }
  void Advance() { ++pos_; }
  bool Accept(Word word) {
    if (PeekWord() != word) return false;
    Advance();
    return true;
  }
  bool AtEnd() const { return pos_ >= tokens_.size(); }

 private:
  TPPAParser parser_;
  std::vector<Token> tokens_;
  std::size_t pos_ = 0;
  Token end_;
};

[[noreturn]] void Malformed() { Fail(MsgId::ScriptDeclarationError); }
[[noreturn]] void Unexpected(const LineTokens& tokens) { Fail(MsgId::ScriptSyntaxError, tokens.PeekText()); }

// Only the three words in kTypeWords are accepted, tried in that order; any other token ends with
// a syntax error naming it.
ScriptType TypeAt(LineTokens& tokens) {
  for (const auto& [word, type] : kTypeWords) {
    if (tokens.Accept(word)) return type;
  }
  Unexpected(tokens);
}

std::string TakeName(LineTokens& tokens) {
  if (tokens.Peek().kind != TokenKind::Identifier) Unexpected(tokens);
  std::string name(tokens.PeekText());
  tokens.Advance();
  return name;
}

// GROUPS ")" after the "(".
std::vector<Parameter> TakeParameters(LineTokens& tokens) {
  std::vector<Parameter> parameters;
  if (tokens.Accept(Word::RightParen)) return parameters;  // "()": none
  for (;;) {
    const std::size_t groupStart = parameters.size();
    // Each name starts as Integer and is given the group's type once ":" TYPE is read, so for
    // "A,B:Real" both become Real.
    parameters.push_back({TakeName(tokens), ScriptType::Integer});
    while (tokens.Accept(Word::Comma)) parameters.push_back({TakeName(tokens), ScriptType::Integer});
    if (!tokens.Accept(Word::Colon)) Unexpected(tokens);
    const ScriptType type = TypeAt(tokens);
    for (std::size_t i = groupStart; i < parameters.size(); ++i) parameters[i].type = type;
    if (tokens.Accept(Word::RightParen)) break;
    if (!tokens.Accept(Word::Semicolon)) Unexpected(tokens);
  }
  // Names are compared with ASCII letters folded, so "s" and "S" clash; the error names the later
  // of the two.
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (sjis::UpperAscii(parameters[i].name) == sjis::UpperAscii(parameters[j].name)) {
        Fail(MsgId::ScriptDuplicateParameter, parameters[i].name);
      }
    }
  }
  return parameters;
}

// ["Index" NUMBER ";"] and nothing after it.
std::int32_t TakeIndex(LineTokens& tokens) {
  std::int32_t index = 0;
  if (tokens.Accept(Word::Index)) {
    if (tokens.Peek().kind == TokenKind::Integer) {
      const auto value = IntegerLiteralValue(tokens.PeekText());
      // A value outside the int32 range is dropped and the index stays 0, as with "$100000000".
      if (value && *value >= INT32_MIN && *value <= INT32_MAX) index = static_cast<std::int32_t>(*value);
      tokens.Advance();
    } else if (!tokens.AtEnd() && tokens.PeekWord() != Word::Semicolon) {
      tokens.Advance();  // unreadable: 0
    }
    tokens.Accept(Word::Semicolon);
  }
  // Any token left after the Index clause, or after the declaration's ";" when there is none, is
  // malformed: "procedure P; X" fails.
  if (!tokens.AtEnd()) Malformed();
  return index;
}

}  // namespace

// Comment tokens are dropped while tokenising, so a line holding only comments counts as blank.
bool IsBlankDeclaration(std::string_view line) { return LineTokens(line).Empty(); }

Routine ParseDeclaration(std::string_view line) {
  LineTokens tokens(line);
  Routine routine;
  if (tokens.Accept(Word::Function)) {
    routine.function = true;
  } else if (!tokens.Accept(Word::Procedure)) {
    Malformed();
  }
  if (tokens.Peek().kind != TokenKind::Identifier) Malformed();
  routine.name = std::string(tokens.PeekText());
  tokens.Advance();

  // Without parentheses the parameter list stays empty, and "()" gives an empty list too.
  if (tokens.Accept(Word::LeftParen)) routine.parameters = TakeParameters(tokens);
  // Only a function takes ": TYPE"; a procedure written with one fails at the ";" check below.
  if (routine.function) {
    if (!tokens.Accept(Word::Colon)) Malformed();
    routine.resultType = TypeAt(tokens);
  }
  if (!tokens.Accept(Word::Semicolon)) Malformed();
  routine.index = TakeIndex(tokens);
  return routine;
}

}  // namespace osmet::script
