#include "interp/tokenizer.h"

#include <array>
#include <cstdint>
#include <utility>

#include "base/numbers.h"

namespace osmet {
namespace {

// A statement keyword is recognised anywhere and starts a token of its own
// under its full name; a context keyword (a function or an operator) only
// inside brackets or after "=", where it is appended to the expression.
enum class KeywordKind { Statement, Context };
enum class KeywordEffect { None, AtanSeen, SetvnSeen };

struct Keyword {
  std::string_view spelling;  // as written in the block (case-sensitive)
  KeywordKind kind;
  std::string_view name;  // what the token gets
  KeywordEffect effect = KeywordEffect::None;
};

// For each first letter the spellings are tried in this order; the first
// that matches wins, so longer spellings come before their abbreviations.
constexpr std::array kKeywords = {
    Keyword{"ASIN", KeywordKind::Context, "ASIN"},
    Keyword{"ACOS", KeywordKind::Context, "ACOS"},
    Keyword{"ATAN", KeywordKind::Context, "ATAN", KeywordEffect::AtanSeen},
    Keyword{"ABS", KeywordKind::Context, "ABS"},
    Keyword{"ADP", KeywordKind::Context, "ADP"},
    Keyword{"AND", KeywordKind::Context, "AND"},
    Keyword{"BIN", KeywordKind::Context, "BIN"},
    Keyword{"BCD", KeywordKind::Context, "BCD"},
    Keyword{"COS", KeywordKind::Context, "COS"},
    Keyword{"DO", KeywordKind::Statement, "DO"},
    Keyword{"EXP", KeywordKind::Context, "EXP"},
    Keyword{"EQ", KeywordKind::Context, "EQ"},
    Keyword{"END", KeywordKind::Statement, "END"},
    Keyword{"EN", KeywordKind::Statement, "END"},
    Keyword{"FIX", KeywordKind::Context, "FIX"},
    Keyword{"FUP", KeywordKind::Context, "FUP"},
    Keyword{"GOTO", KeywordKind::Statement, "GOTO"},
    Keyword{"GOT", KeywordKind::Statement, "GOTO"},
    Keyword{"GO", KeywordKind::Statement, "GOTO"},
    Keyword{"GE", KeywordKind::Context, "GE"},
    Keyword{"GT", KeywordKind::Context, "GT"},
    Keyword{"IF", KeywordKind::Statement, "IF"},
    Keyword{"LN", KeywordKind::Context, "LN"},
    Keyword{"LE", KeywordKind::Context, "LE"},
    Keyword{"LT", KeywordKind::Context, "LT"},
    Keyword{"MOD", KeywordKind::Context, "MOD"},
    Keyword{"NE", KeywordKind::Context, "NE"},
    Keyword{"OR", KeywordKind::Context, "OR"},
    Keyword{"ROUND", KeywordKind::Context, "ROUND"},
    Keyword{"SIN", KeywordKind::Context, "SIN"},
    Keyword{"SQRT", KeywordKind::Context, "SQRT"},
    Keyword{"SQR", KeywordKind::Context, "SQRT"},
    Keyword{"SETVN", KeywordKind::Statement, "SETVN", KeywordEffect::SetvnSeen},
    Keyword{"THEN", KeywordKind::Statement, "THEN"},
    Keyword{"THE", KeywordKind::Statement, "THEN"},
    Keyword{"TH", KeywordKind::Statement, "THEN"},
    Keyword{"TAN", KeywordKind::Context, "TAN"},
    Keyword{"WHILE", KeywordKind::Statement, "WHILE"},
    Keyword{"WHIL", KeywordKind::Statement, "WHILE"},
    Keyword{"WHI", KeywordKind::Statement, "WHILE"},
    Keyword{"WH", KeywordKind::Statement, "WHILE"},
    Keyword{"XOR", KeywordKind::Context, "XOR"},
};

// The keywords of each first letter A..Z: kKeywords lists them grouped by
// their first letter, so that a letter looks at its own few only.
struct KeywordRange {
  std::size_t first = 0;
  std::size_t end = 0;
};

constexpr std::array<KeywordRange, 26> kKeywordsByInitial = [] {
  std::array<KeywordRange, 26> ranges{};
  for (std::size_t i = 0; i < kKeywords.size(); ++i) {
    KeywordRange& range = ranges[static_cast<std::size_t>(kKeywords[i].spelling.front() - 'A')];
    if (range.end == 0) range.first = i;
    range.end = i + 1;
  }
  return ranges;
}();

constexpr bool KeywordsGroupedByInitial() {
  std::size_t listed = 0;
  for (const KeywordRange& range : kKeywordsByInitial) listed += range.end - range.first;
  return listed == kKeywords.size();
}
static_assert(KeywordsGroupedByInitial(), "kKeywords must list the keywords of one first letter together");

// The ATAN_Op under which ATAN takes its two arguments as ATAN[i,j].
constexpr std::int32_t kAtanCommaFormat = 3;

// A token that a following sign or "#" belongs to: a lone letter ("X" of
// X-1, X#1) or a letter with its sign ("X-" of X-#1).
bool TakesSignOrVariable(std::string_view token) {
  if (token.empty() || !IsAsciiLetter(static_cast<unsigned char>(token[0]))) return false;
  return token.size() == 1 || (token.size() == 2 && (token[1] == '+' || token[1] == '-'));
}

// What the scan knows about the block so far.
struct TokenizerState {
  bool InComment = false;  // also the raw part of a SETVN statement
  bool AfterEquals = false;
  std::int64_t BracketDepth = 0;
  bool SetvnSeen = false;
  bool AtanSeen = false;
};

class Tokenizer {
 public:
  Tokenizer(std::string_view text, const LexerSettings& settings, LexReporting reporting,
            std::vector<std::string>& tokens)
      : text_(text), settings_(settings), tokens_(tokens), outcome_(reporting) {
    tokens_.clear();
    tokens_.emplace_back();
  }

  BlockOutcome Run() && {
    while (pos_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (!state_.InComment && !IsPrintable(c)) {
        outcome_.Record({LexMessage(MsgId::InvalidCharacter), true});
        break;
      }
      if (state_.InComment && c != ')') {
        // Every byte up to the closing parenthesis is kept as it is.
        Append(TakeWhile([](unsigned char b) { return b != ')'; }));
      } else {
        Character(c);
      }
    }
    return std::move(outcome_);
  }

 private:
  std::string& Last() { return tokens_.back(); }

  // The characters from pos_ on that satisfy `accepted`; pos_ moves past them.
  template <typename Accepted>
  std::string_view TakeWhile(Accepted accepted) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && accepted(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  void StartToken(std::string_view content) {
    if (!Last().empty()) tokens_.emplace_back();
    Last() = content;
  }
  void Append(std::string_view content) { Last() += content; }
  void AppendOrStart(bool append, std::string_view content) { append ? Append(content) : StartToken(content); }

  bool InExpression() const { return state_.BracketDepth > 0 || state_.AfterEquals; }

  // Consumes the character at pos_ (and, for a keyword, the rest of it).
  void Character(unsigned char c) {
    const std::string_view single = text_.substr(pos_, 1);
    ++pos_;
    switch (c) {
      case ' ':
        return;
      case '(':
        StartToken(single);
        state_.InComment = true;
        return;
      case ')':
        Append(single);
        state_.InComment = false;
        return;
      case '#':
      case '+':
      case '-':
        AppendOrStart(
            InExpression() || TakesSignOrVariable(Last()) || (c == '#' && Last().find("GOTO") != std::string::npos),
            single);
        return;
      case '*':
      case '/':
        AppendOrStart(InExpression(), single);
        return;
      case ',':
        AppendOrStart(state_.AtanSeen && settings_.atanFormat == kAtanCommaFormat, single);
        return;
      case '=':
        StartToken(single);
        state_.AfterEquals = true;
        return;
      case '[':
        Append(single);
        if (state_.SetvnSeen) {
          state_.InComment = true;
        } else {
          ++state_.BracketDepth;
        }
        return;
      case ']':
        CloseBracket(single);
        return;
      default:
        break;
    }
    if (c == '.' || IsDigit(c)) {
      // The rest of the number goes with it in one step.
      --pos_;
      Append(TakeWhile([](unsigned char d) { return d == '.' || IsDigit(d); }));
    } else if (const Keyword* keyword = KeywordAt(pos_ - 1)) {
      TakeKeyword(*keyword);
    } else {
      StartToken(single);
    }
  }

  void CloseBracket(std::string_view single) {
    if (state_.BracketDepth < 1) {
      StartToken(single);
      state_.BracketDepth = 0;
      return;
    }
    Append(single);
    if (state_.SetvnSeen) {
      state_.InComment = false;
      state_.SetvnSeen = false;
    } else {
      --state_.BracketDepth;
    }
  }

  const Keyword* KeywordAt(std::size_t start) const {
    const std::string_view rest = text_.substr(start);
    const auto initial = static_cast<unsigned char>(rest.front());
    if (!IsAsciiUpper(initial)) return nullptr;
    const KeywordRange range = kKeywordsByInitial[initial - 'A'];
    for (std::size_t i = range.first; i < range.end; ++i) {
      const Keyword& keyword = kKeywords[i];
      if (keyword.kind == KeywordKind::Context && !InExpression()) continue;
      if (rest.starts_with(keyword.spelling)) return &keyword;
    }
    return nullptr;
  }

  void TakeKeyword(const Keyword& keyword) {
    pos_ += keyword.spelling.size() - 1;
    if (keyword.kind == KeywordKind::Statement) {
      StartToken(keyword.name);
    } else {
      Append(keyword.name);
    }
    if (keyword.effect == KeywordEffect::AtanSeen) state_.AtanSeen = true;
    if (keyword.effect == KeywordEffect::SetvnSeen) state_.SetvnSeen = true;
  }

  std::string_view text_;
  const LexerSettings& settings_;
  std::vector<std::string>& tokens_;
  BlockOutcome outcome_;
  std::size_t pos_ = 0;

  TokenizerState state_;
};

}  // namespace

BlockOutcome TokenizeInto(std::string_view text, const LexerSettings& settings, LexReporting reporting,
                          std::vector<std::string>& tokens) {
  return Tokenizer(text, settings, reporting, tokens).Run();
}

TokenizeResult Tokenize(std::string_view text, const LexerSettings& settings, LexReporting reporting) {
  std::vector<std::string> tokens;
  BlockOutcome outcome = TokenizeInto(text, settings, reporting, tokens);
  return {std::move(tokens), std::move(outcome)};
}

}  // namespace osmet
