#pragma once
// The tokenizer of the script language, TPPAParser. After skipping bytes 1 to
// 32 it reads one token:
//   end         the end of the text or a NUL byte
//   comment     "//" up to the end of the line
//   string      '...' with '' for a quote (an unterminated one runs to the
//               end of the text), or "#" with decimal digits or "$" and hex
//               digits (a character code)
//   integer     decimal digits, or "$" and hex digits
//   real        digits "." digits [exponent], or digits exponent, where the
//               exponent is "E" or "e", an optional sign and digits
//   identifier  a letter or "_", then letters, digits and "_"
//   symbol      ":=", "<=", "<>", ">=", "..", or any other one character (a
//               double-byte character is one symbol)
// Keywords are identifiers; `word` names the keyword or symbol for the
// parsers, compared without regard to case.

#include <cstdint>
#include <string_view>

namespace osmet::script {

enum class TokenKind : std::uint8_t { End, Comment, String, Integer, Real, Identifier, Symbol };

// The keywords and symbols the parsers look for; None for every other token.
enum class Word : std::uint8_t {
  None,
  // symbols
  Assign,
  Equal,
  NotEqual,
  Less,
  LessEqual,
  Greater,
  GreaterEqual,
  Plus,
  Minus,
  Star,
  Slash,
  LeftParen,
  RightParen,
  Comma,
  Colon,
  Semicolon,
  Dot,
  DotDot,
  // keywords
  And,
  Begin,
  Break,
  Case,
  Continue,
  Div,
  Do,
  Downto,
  Else,
  End,
  Exit,
  For,
  Function,
  If,
  Index,
  Integer,
  Mod,
  Not,
  Of,
  Or,
  Procedure,
  Real,
  Repeat,
  Shl,
  Shr,
  String,
  Then,
  To,
  Until,
  Var,
  While,
  Xor,
};

struct Token {
  TokenKind kind = TokenKind::End;
  Word word = Word::None;
  std::uint32_t offset = 0;  // the token's bytes in the text
  std::uint32_t length = 0;
};

class TPPAParser {
 public:
  // The text must outlive the parser and be shorter than 4 GiB.
  explicit TPPAParser(std::string_view text) : text_(text) {}

  // The next token; End again and again at the end.
  Token Next();
  std::string_view TextOf(const Token& token) const { return text_.substr(token.offset, token.length); }

 private:
  std::size_t ScanNumber(std::size_t pos) const;
  std::size_t ScanString(std::size_t pos) const;
  std::size_t ScanCharacterCode(std::size_t pos) const;

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The keyword an identifier spells (without regard to case), else None.
Word KeywordOf(std::string_view identifier);

}  // namespace osmet::script
