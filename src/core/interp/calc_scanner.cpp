/*
 * Turns an expression's text into calculator tokens. Every byte is first checked to be printable.
 * The scan then goes left to right, skips blanks, and sends letters to the name search, digits or
 * "." to numbers, and anything else to the symbol table. Any character that fits none of these
 * throws ExpressionCheckFormat. Bracket balance is checked over the whole list, and a default
 * token is appended as the end marker that ParseExpression expects.
 */
#include "interp/calc_scanner.h"

#include <array>
#include <cstddef>

#include "base/errors.h"
#include "base/numbers.h"
#include "interp/calc_error.h"

namespace osmet {
namespace {

struct SymbolToken {
  char symbol;
  CalcToken token;
};

constexpr std::array kSymbols = {
    SymbolToken{'+', {CalcTokenKind::Operator, 0, CalcOperator::Add}},
    SymbolToken{'-', {CalcTokenKind::Operator, 0, CalcOperator::Subtract}},
    SymbolToken{'*', {CalcTokenKind::Operator, 0, CalcOperator::Multiply}},
    SymbolToken{'/', {CalcTokenKind::Operator, 0, CalcOperator::Divide}},
    SymbolToken{'#', {CalcTokenKind::Hash}},
    SymbolToken{'[', {CalcTokenKind::Open}},
    SymbolToken{']', {CalcTokenKind::Close}},
    SymbolToken{',', {CalcTokenKind::Comma}},
};

constexpr unsigned char Upper(unsigned char c) { return IsAsciiLower(c) ? c - ('a' - 'A') : c; }

// The text at `pos` starts with `name` (upper case), in any letter case.
bool NameAt(std::string_view text, std::size_t pos, std::string_view name) {
  // Callers pass pos < text.size(), so the subtraction cannot wrap around.
  if (text.size() - pos < name.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Only ASCII lower case is folded, so "sin" and "Sin" both match "SIN".
    if (Upper(static_cast<unsigned char>(text[pos + i])) != static_cast<unsigned char>(name[i])) return false;
  }
  return true;
}

// A keyword operator or a function name at `pos`, with its length. No name
// is the beginning of another, so the order of the search does not matter.
std::size_t ScanName(std::string_view text, std::size_t pos, CalcToken& token) {
  // Only Keyword-level operators have spellings made of letters, which is why the others are
  // skipped.
  for (const OperatorInfo& info : CalcOperators()) {
    if (info.level != OperatorLevel::Keyword || !NameAt(text, pos, info.spelling)) continue;
    token = {CalcTokenKind::Operator, 0, info.op};
    return info.spelling.size();
  }
  for (const FunctionInfo& info : CalcFunctions()) {
    if (!NameAt(text, pos, info.name)) continue;
    token = {CalcTokenKind::Function, 0, CalcOperator::Add, info.function};
    return info.name.size();
  }
  // A run of letters that starts no known name, such as "X", is refused.
  throw CalcError{MsgId::ExpressionCheckFormat};
}

// Digits with at most one decimal point.
std::size_t ScanNumber(std::string_view text, std::size_t pos, CalcToken& token) {
  std::size_t end = pos;
  bool pointTaken = false;
  // A second point ends the number, so "1.2.3" gives the number 1.2 and then a number scanned from
  // ".3". The parser later rejects two numbers in a row.
  for (; end < text.size(); ++end) {
    const auto c = static_cast<unsigned char>(text[end]);
    if (c == '.' && !pointTaken) {
      pointTaken = true;
    } else if (!IsDigit(c)) {
      break;
    }
  }
  try {
    token = {CalcTokenKind::Number, ParseLeadingNumber(text.substr(pos, end - pos)).value};
  } catch (const ConversionError&) {
    // A digit run that does not convert, for example a lone ".", is reported as an invalid
    // expression.
    throw CalcError{MsgId::ExpressionInvalid};
  }
  return end - pos;
}

std::size_t ScanSymbol(unsigned char c, CalcToken& token) {
  for (const SymbolToken& symbol : kSymbols) {
    if (static_cast<unsigned char>(symbol.symbol) != c) continue;
    token = symbol.token;
    return 1;
  }
  throw CalcError{MsgId::ExpressionCheckFormat};
}

void CheckBrackets(const std::vector<CalcToken>& tokens) {
  long depth = 0;
  for (const CalcToken& token : tokens) {
    if (token.kind == CalcTokenKind::Open) ++depth;
    // Stopping at the first unmatched "]" leaves the depth negative. For example, "[1]]" ends at
    // -1 and "][" at -1, and both count as unmatched.
    if (token.kind == CalcTokenKind::Close && --depth < 0) break;
  }
  if (depth != 0) throw CalcError{MsgId::BracketsUnmatched};
}

}  // namespace

std::vector<CalcToken> ScanExpression(std::string_view text) {
  for (const char c : text) {
    // Every byte is checked before scanning, so an unprintable byte fails even when an earlier
    // token would also fail.
    if (!IsPrintable(static_cast<unsigned char>(c))) throw CalcError{MsgId::ExpressionCheckFormat};
  }

  std::vector<CalcToken> tokens;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (c == ' ') {
      ++pos;
      continue;
    }
    CalcToken token;
    if (IsAsciiLetter(c)) {
      pos += ScanName(text, pos, token);
    } else if (IsDigit(c) || c == '.') {
      pos += ScanNumber(text, pos, token);
    } else {
      pos += ScanSymbol(c, token);
    }
    tokens.push_back(token);
  }
  CheckBrackets(tokens);
  // The parser's Peek indexes with no bound of its own, so this closing token must always be
  // present.
  tokens.push_back(CalcToken{});
  return tokens;
}

}  // namespace osmet
