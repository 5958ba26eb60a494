#pragma once
// ReadWord: the value of one address word ("X10", "F1500", "P1000",
// "X-5." after pre-evaluation) under the digit, decimal-point and
// thousandths rules.
//
//   X10 -> 0.010 (length addresses without a point are in thousandths)
//   X10. -> 10, F100 -> 100, X1234567890 -> "桁数オ－バー！"

#include <optional>
#include <string_view>

#include "base/real.h"
#include "interp/lexer_outcome.h"

namespace osmet {

struct WordReadMode {
  bool callArgumentMode = false;     // arguments of a macro call: no digit limit, P and L may hold a point
  bool valueFromExpression = false;  // the number came from the calculator: the same exemptions
  bool noKetaCheck = false;          // option NoKetaCheck: T words have no digit limit
};

struct WordValue {
  Real value = 0;
  bool hasPoint = false;  // LetterHasPoint: the number was written with a decimal point
  // The word's first fault, if any; it never abandons the block (the rest
  // of the block is still processed and the run stops after it).
  std::optional<LexFault> fault;
};

// The letter is the token's first character, the number is the rest.
// Faults, in the order they are checked:
// - no number ("X"): "アドレスしかありません！", value 0;
// - the number part longer than 9 characters when it begins with a digit,
//   else 10 (sign and point count): "桁数オ－バー！";
// - characters after the number ("X1.2.3") or a sign alone ("X-"):
//   "不正な数値ﾃﾞｰﾀです！"; the value is the number read, unscaled;
// - P or L with a decimal point: "ｱﾄﾞﾚｽ P は小数点不可！".
// The value is the number read; I, J, K, Q, R, U, V, W, X, Y and Z written
// without a point are divided by 1000.
WordValue ReadWord(std::string_view token, const WordReadMode& mode);

}  // namespace osmet
