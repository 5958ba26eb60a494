#include "interp/token_checks.h"

#include <array>
#include <utility>

#include "base/numbers.h"

namespace osmet {
namespace {

constexpr int kSilentCalcMode = 1;

// Addresses whose values are lengths or angles (AxisLikeWord): ROUND in
// their expressions rounds to the NC decimals instead of to an integer.
constexpr std::string_view kAxisLikeLetters = "ABCIJKQRUVWXYZ";

struct KeywordPrefix {
  std::string_view name;
  MacroKeyword keyword;
};

constexpr std::array kMacroKeywords = {
    KeywordPrefix{"DO", MacroKeyword::Do},     KeywordPrefix{"END", MacroKeyword::End},
    KeywordPrefix{"GOTO", MacroKeyword::Goto}, KeywordPrefix{"IF", MacroKeyword::If},
    KeywordPrefix{"THEN", MacroKeyword::Then}, KeywordPrefix{"WHILE", MacroKeyword::While},
};

bool ValidFirstCharacter(char first, const LexerSettings& settings) {
  const auto c = static_cast<unsigned char>(first);
  return IsAsciiLetter(c) || first == '/' || first == '#' || first == '=' || first == settings.programLetter;
}

bool IsAxisLikeWord(std::string_view token) {
  return token.size() > 1 && !IsAsciiLetter(static_cast<unsigned char>(token[1])) &&
         kAxisLikeLetters.find(token[0]) != std::string_view::npos;
}

MacroKeyword MacroKeywordOf(std::string_view token) {
  for (const KeywordPrefix& prefix : kMacroKeywords) {
    // The first character rules out almost every keyword cheaply.
    if (token.empty() || token.front() != prefix.name.front()) continue;
    if (token.starts_with(prefix.name)) return prefix.keyword;
  }
  return MacroKeyword::None;
}

// Where the expression of a token starts, and so what stays as written
// before it: the right-hand side after "="; the variable number after a
// leading "#" (so #[#1+1] names a variable by an expression); otherwise
// everything from the first "#" or "[" on, together with a "-" just before
// it (X-#1, X-[#1+1]). npos: nothing to evaluate.
std::size_t ExpressionStart(std::string_view token) {
  if (token.starts_with('=') || token.starts_with('#')) return 1;
  // A plain loop: most tokens are short words without an expression.
  std::size_t first = 0;
  while (first < token.size() && token[first] != '#' && token[first] != '[') ++first;
  if (first == token.size()) return std::string_view::npos;
  return first > 0 && token[first - 1] == '-' ? first - 1 : first;
}

class TokenPreparation {
 public:
  TokenPreparation(std::string_view token, TokenContext& context, BlockOutcome& outcome)
      : context_(context), outcome_(outcome), prepared_{.text = std::string(token)} {}

  std::optional<PreparedToken> Run() && {
    const std::string_view token = prepared_.text;
    if (token.empty() || token.find("SETVN") != std::string_view::npos) return Done(TokenKind::Skipped);
    if (token.starts_with('(')) return Done(TokenKind::Comment);
    if (!ValidFirstCharacter(token.front(), context_.settings)) return Abandon(MsgId::InvalidFirstCharacter);

    prepared_.axisLike = IsAxisLikeWord(token);
    context_.fields.AxisLikeWord = prepared_.axisLike;
    if (!PreEvaluate()) {
      outcome_.RecordCalculatorError();
      return std::nullopt;
    }

    prepared_.keyword = MacroKeywordOf(prepared_.text);
    if (prepared_.keyword != MacroKeyword::None) return Done(TokenKind::MacroKeyword);
    if (IsAsciiLower(static_cast<unsigned char>(prepared_.text.front()))) return Abandon(MsgId::LowercaseNotAllowed);
    if (prepared_.text == "/") return Done(TokenKind::BlockSkip);
    if (prepared_.text.size() == 1) return Abandon(MsgId::AddressOnlyToken);

    ReadValue();
    return Done(KindOfValueToken());
  }

 private:
  int CalcMode() const { return outcome_.Reporting() == LexReporting::Report ? kCalcExecutingMode : kSilentCalcMode; }

  // Replaces the expression part of the token by the calculator's result
  // text (which always holds a decimal point, so the value is never read in
  // thousandths). False when the calculator failed.
  bool PreEvaluate() {
    context_.fields.ValueFromExpression = false;
    context_.calc.SetVacantResult(false);
    const std::size_t start = ExpressionStart(prepared_.text);
    if (start != std::string::npos) {
      const EvalResult result = context_.calc.Evaluate(std::string_view(prepared_.text).substr(start), CalcMode());
      if (!result) return false;
      prepared_.text.replace(start, std::string::npos, result.text);
    }
    prepared_.fromExpression = context_.fields.ValueFromExpression;
    prepared_.vacant = context_.calc.VacantResult();
    return true;
  }

  void ReadValue() {
    const WordValue word =
        ReadWord(prepared_.text, {context_.callArgumentMode, prepared_.fromExpression, context_.settings.noKetaCheck});
    if (word.fault) outcome_.Record(*word.fault);
    prepared_.value = word.value;
    prepared_.hasPoint = word.hasPoint;
  }

  TokenKind KindOfValueToken() const {
    switch (prepared_.text.front()) {
      case '/':
        return TokenKind::BlockSkip;
      case '#':
        return TokenKind::VariableName;
      case '=':
        return TokenKind::AssignedValue;
      default:
        break;
    }
    const bool secondIsLetter = IsAsciiLetter(static_cast<unsigned char>(prepared_.text[1]));
    return prepared_.vacant || secondIsLetter ? TokenKind::IgnoredWord : TokenKind::Word;
  }

  std::optional<PreparedToken> Done(TokenKind kind) {
    prepared_.kind = kind;
    return std::move(prepared_);
  }

  std::optional<PreparedToken> Abandon(MsgId id) {
    outcome_.Record({LexMessage(id), true});
    return std::nullopt;
  }

  TokenContext& context_;
  BlockOutcome& outcome_;
  PreparedToken prepared_;
};

}  // namespace

std::optional<PreparedToken> PrepareToken(std::string_view token, TokenContext& context, BlockOutcome& outcome) {
  return TokenPreparation(token, context, outcome).Run();
}

}  // namespace osmet
