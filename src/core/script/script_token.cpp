/*
 * Reads script text one token at a time, each token located by byte offset and length. Next skips
 * blanks and control bytes, then chooses a kind from the first one to three bytes; numbers, quoted
 * strings and character codes each have their own scanner that returns the end offset. Identifiers
 * are matched against the keyword table and symbols against the pair and single tables to set
 * `word`. Reads past the end give 0, so the end of the text and a NUL byte look alike.
 */
#include "script/script_token.h"

#include <array>
#include <utility>

#include "base/numbers.h"
#include "base/sjis.h"

namespace osmet::script {
namespace {

constexpr bool IsHexDigit(unsigned char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
constexpr bool StartsIdentifier(unsigned char c) { return IsAsciiLetter(c) || c == '_'; }
constexpr bool ContinuesIdentifier(unsigned char c) { return StartsIdentifier(c) || IsDigit(c); }
// Byte 0 is not skipped: it ends the text.
constexpr bool IsSkipped(unsigned char c) { return c >= 1 && c <= 32; }

constexpr std::array<std::pair<std::string_view, Word>, 32> kKeywords = {{
    {"AND", Word::And},
    {"BEGIN", Word::Begin},
    {"BREAK", Word::Break},
    {"CASE", Word::Case},
    {"CONTINUE", Word::Continue},
    {"DIV", Word::Div},
    {"DO", Word::Do},
    {"DOWNTO", Word::Downto},
    {"ELSE", Word::Else},
    {"END", Word::End},
    {"EXIT", Word::Exit},
    {"FOR", Word::For},
    {"FUNCTION", Word::Function},
    {"IF", Word::If},
    {"INDEX", Word::Index},
    {"INTEGER", Word::Integer},
    {"MOD", Word::Mod},
    {"NOT", Word::Not},
    {"OF", Word::Of},
    {"OR", Word::Or},
    {"PROCEDURE", Word::Procedure},
    {"REAL", Word::Real},
    {"REPEAT", Word::Repeat},
    {"SHL", Word::Shl},
    {"SHR", Word::Shr},
    {"STRING", Word::String},
    {"THEN", Word::Then},
    {"TO", Word::To},
    {"UNTIL", Word::Until},
    {"VAR", Word::Var},
    {"WHILE", Word::While},
    {"XOR", Word::Xor},
}};

constexpr std::array<std::pair<std::string_view, Word>, 5> kPairSymbols = {{
    {":=", Word::Assign},
    {"<=", Word::LessEqual},
    {"<>", Word::NotEqual},
    {">=", Word::GreaterEqual},
    {"..", Word::DotDot},
}};

constexpr std::array<std::pair<char, Word>, 13> kSingleSymbols = {{
    {'=', Word::Equal},
    {'<', Word::Less},
    {'>', Word::Greater},
    {'+', Word::Plus},
    {'-', Word::Minus},
    {'*', Word::Star},
    {'/', Word::Slash},
    {'(', Word::LeftParen},
    {')', Word::RightParen},
    {',', Word::Comma},
    {':', Word::Colon},
    {';', Word::Semicolon},
    {'.', Word::Dot},
}};

Word SingleSymbol(char c) {
  for (const auto& [symbol, word] : kSingleSymbols) {
    if (symbol == c) return word;
  }
  return Word::None;
}

}  // namespace

Word KeywordOf(std::string_view identifier) {
  // Keywords run from 2 letters (DO, IF, OF, OR, TO) to 9 (PROCEDURE), so other lengths are
  // rejected before upper-casing.
  if (identifier.size() < 2 || identifier.size() > 9) return Word::None;
  const std::string upper = sjis::UpperAscii(identifier);
  for (const auto& [keyword, word] : kKeywords) {
    if (keyword == upper) return word;
  }
  return Word::None;
}

Token TPPAParser::Next() {
  const auto at = [this](std::size_t pos) -> unsigned char {
    return pos < text_.size() ? static_cast<unsigned char>(text_[pos]) : 0;
  };
  while (IsSkipped(at(pos_))) ++pos_;

  Token token;
  token.offset = static_cast<std::uint32_t>(pos_);
  const unsigned char c = at(pos_);
  std::size_t end = pos_ + 1;
  // Past the end or at a NUL, end stays at pos_, so pos_ does not move and every later call
  // returns End again.
  if (c == 0) {
    token.kind = TokenKind::End;
    end = pos_;
  } else if (c == '/' && at(pos_ + 1) == '/') {
    token.kind = TokenKind::Comment;
    while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
  } else if (c == '\'') {
    token.kind = TokenKind::String;
    end = ScanString(pos_);
  } else if (c == '#' && (IsDigit(at(pos_ + 1)) || (at(pos_ + 1) == '$' && IsHexDigit(at(pos_ + 2))))) {
    token.kind = TokenKind::String;
    end = ScanCharacterCode(pos_);
  } else if (IsDigit(c)) {
    end = ScanNumber(pos_);
    const std::string_view digits = text_.substr(pos_, end - pos_);
    // Integer only when every byte is a digit: "12" is Integer, "12.5" and "1e3" are Real.
    token.kind =
        digits.find_first_not_of("0123456789") == std::string_view::npos ? TokenKind::Integer : TokenKind::Real;
  } else if (c == '$' && IsHexDigit(at(pos_ + 1))) {
    token.kind = TokenKind::Integer;
    while (IsHexDigit(at(end))) ++end;
  } else if (StartsIdentifier(c)) {
    token.kind = TokenKind::Identifier;
    while (ContinuesIdentifier(at(end))) ++end;
    // Keywords stay Identifier tokens; only `word` marks them, None for other names.
    token.word = KeywordOf(text_.substr(pos_, end - pos_));
  } else {
    token.kind = TokenKind::Symbol;
    // The symbol spans the character at pos_ as sjis::CharLength reports its length, so a
    // double-byte character stays one token.
    end = pos_ + sjis::CharLength(text_, pos_);
    // substr clamps at the end, so at the last byte `pair` is one byte and matches no pair.
    const std::string_view pair = text_.substr(pos_, 2);
    for (const auto& [symbol, word] : kPairSymbols) {
      if (pair == symbol) {
        token.word = word;
        end = pos_ + 2;
      }
    }
    // A one-byte symbol gets its word from the single table; a double-byte one keeps None, and so
    // does an unknown byte.
    if (token.word == Word::None && end == pos_ + 1) token.word = SingleSymbol(static_cast<char>(c));
  }
  token.length = static_cast<std::uint32_t>(end - pos_);
  pos_ = end;
  return token;
}

std::size_t TPPAParser::ScanNumber(std::size_t pos) const {
  const auto at = [this](std::size_t p) -> unsigned char {
    return p < text_.size() ? static_cast<unsigned char>(text_[p]) : 0;
  };
  const auto skipDigits = [&at](std::size_t p) {
    while (IsDigit(at(p))) ++p;
    return p;
  };
  std::size_t end = skipDigits(pos);
  // The fraction needs a digit after the dot, so "1..5" reads as 1, "..", 5 rather than a real.
  if (at(end) == '.' && IsDigit(at(end + 1))) end = skipDigits(end + 1);
  if (at(end) == 'E' || at(end) == 'e') {
    std::size_t exponent = end + 1;
    if (at(exponent) == '+' || at(exponent) == '-') ++exponent;
    // The exponent counts only with digits after it: "2e" is Integer 2 followed by identifier "e".
    if (IsDigit(at(exponent))) end = skipDigits(exponent);
  }
  return end;
}

std::size_t TPPAParser::ScanString(std::size_t pos) const {
  std::size_t end = pos + 1;
  while (end < text_.size() && text_[end] != '\0') {
    if (text_[end] == '\'') {
      // A doubled quote stays inside the string: 'it''s' is one token.
      if (end + 1 < text_.size() && text_[end + 1] == '\'') {
        end += 2;
        continue;
      }
      return end + 1;
    }
    ++end;
  }
  return end;  // unterminated: to the end of the text
}

std::size_t TPPAParser::ScanCharacterCode(std::size_t pos) const {
  std::size_t end = pos + 1;
  // text_[end] is in range because Next only calls this after a digit or "$" follows the "#".
  const bool hex = text_[end] == '$';
  if (hex) ++end;
  while (end < text_.size() &&
         (hex ? IsHexDigit(static_cast<unsigned char>(text_[end])) : IsDigit(static_cast<unsigned char>(text_[end])))) {
    ++end;
  }
  return end;
}

}  // namespace osmet::script
