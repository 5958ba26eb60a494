#include "interp/word_reader.h"

#include "base/errors.h"
#include "base/numbers.h"

namespace osmet {
namespace {

// Addresses whose values are lengths: written without a point, they are in
// thousandths.
constexpr std::string_view kThousandthsLetters = "IJKQRUVWXYZ";
// Addresses that hold counts and program numbers, never fractions.
constexpr std::string_view kWholeNumberLetters = "PL";

// The number part may hold 9 characters when it begins with a digit, 10 when
// it begins with a sign or a point.
constexpr std::size_t kDigitLimit = 9;
constexpr std::size_t kSignedDigitLimit = 10;

LexFault WordFault(MsgId id, std::string_view argument = {}) { return {LexMessage(id, argument), false}; }

bool DigitLimitApplies(char letter, const WordReadMode& mode) {
  if (mode.callArgumentMode || mode.valueFromExpression) return false;
  return !(letter == 'T' && mode.noKetaCheck);
}

bool TooManyDigits(std::string_view rest) {
  const std::size_t limit = IsDigit(static_cast<unsigned char>(rest.front())) ? kDigitLimit : kSignedDigitLimit;
  return rest.size() > limit;
}

}  // namespace

WordValue ReadWord(std::string_view token, const WordReadMode& mode) {
  const char letter = token.empty() ? '\0' : token.front();
  const std::string_view rest = token.empty() ? token : token.substr(1);

  LeadingNumber number;
  try {
    number = ParseLeadingNumber(rest);
  } catch (const ConversionError&) {
    // A sign with no digits after it ("X-").
    return {0, false, WordFault(MsgId::InvalidNumericData)};
  }
  if (number.next == 0) return {0, false, WordFault(MsgId::AddressWithoutNumber)};

  WordValue word{number.value, false, std::nullopt};
  if (DigitLimitApplies(letter, mode) && TooManyDigits(rest)) word.fault = WordFault(MsgId::TooManyDigits);
  if (number.next <= rest.size()) {
    if (!word.fault) word.fault = WordFault(MsgId::InvalidNumericData);
    return word;
  }

  // The whole rest is the number here.
  word.hasPoint = number.pointTaken;
  if (!word.hasPoint && kThousandthsLetters.find(letter) != std::string_view::npos) word.value /= 1000;
  const bool pointRefused = !mode.callArgumentMode && !mode.valueFromExpression;
  if (word.hasPoint && pointRefused && kWholeNumberLetters.find(letter) != std::string_view::npos && !word.fault) {
    word.fault = WordFault(MsgId::DecimalPointNotAllowed, std::string_view(&letter, 1));
  }
  return word;
}

}  // namespace osmet
