/*
 * Holds the fourteen binary operators. The parser reads each operator's level, the scanner matches
 * the keyword spellings, and TPCalc::Run calls apply through OperatorInfoOf after rounding both
 * operands to single precision. Failures throw CalcError: division or MOD by zero, and a bitwise
 * or MOD operand that has no int32 value. Comparisons give 1 or 0. Only EQ and NE look at vacancy.
 * The table must follow the enumeration order.
 */
#include "interp/calc_operators.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/numbers.h"
#include "interp/calc_error.h"

namespace osmet {
namespace {

// The value is rounded to an int32 and then widened. In int64, INT32_MIN MOD -1 gives 0 instead of
// overflowing.
std::int64_t IntegerOperand(Real value) {
  const std::optional<std::int32_t> integer = RoundToInt32(value);
  if (!integer) throw CalcError{MsgId::ExpressionInvalid};
  return *integer;
}

Real Truth(bool condition) { return condition ? 1 : 0; }

// A vacant operand equals only another vacant one (#0 included) and differs
// from every number, 0 included.
bool Equal(const CalcValue& left, const CalcValue& right) {
  // A vacant operand is never equal to a number, whatever numeric value it holds.
  if (left.vacant || right.vacant) return left.vacant && right.vacant;
  return left.value == right.value;
}

Real Add(const CalcValue& a, const CalcValue& b) { return a.value + b.value; }
Real Subtract(const CalcValue& a, const CalcValue& b) { return a.value - b.value; }
Real Multiply(const CalcValue& a, const CalcValue& b) { return a.value * b.value; }

Real Divide(const CalcValue& a, const CalcValue& b) {
  // The test runs on the divisor after single-precision rounding, so only a divisor that is
  // exactly 0 at that point fails.
  if (b.value == 0) throw CalcError{MsgId::DivisionByZero};
  return a.value / b.value;
}

// Both operands rounded to integers; the divisor is tested after rounding;
// the sign of the remainder follows the dividend.
Real Mod(const CalcValue& a, const CalcValue& b) {
  const std::int64_t dividend = IntegerOperand(a.value);
  const std::int64_t divisor = IntegerOperand(b.value);
  if (divisor == 0) throw CalcError{MsgId::DivisionByZero};
  // The % operator truncates, so -7 MOD 3 gives -1 and 7 MOD -3 gives 1.
  return static_cast<Real>(dividend % divisor);
}

Real And(const CalcValue& a, const CalcValue& b) {
  return static_cast<Real>(IntegerOperand(a.value) & IntegerOperand(b.value));
}
Real Or(const CalcValue& a, const CalcValue& b) {
  return static_cast<Real>(IntegerOperand(a.value) | IntegerOperand(b.value));
}
Real Xor(const CalcValue& a, const CalcValue& b) {
  return static_cast<Real>(IntegerOperand(a.value) ^ IntegerOperand(b.value));
}

Real Eq(const CalcValue& a, const CalcValue& b) { return Truth(Equal(a, b)); }
Real Ne(const CalcValue& a, const CalcValue& b) { return Truth(!Equal(a, b)); }
// GT, LT, GE and LE compare only the numbers and ignore vacancy.
Real Gt(const CalcValue& a, const CalcValue& b) { return Truth(a.value > b.value); }
Real Lt(const CalcValue& a, const CalcValue& b) { return Truth(a.value < b.value); }
Real Ge(const CalcValue& a, const CalcValue& b) { return Truth(a.value >= b.value); }
Real Le(const CalcValue& a, const CalcValue& b) { return Truth(a.value <= b.value); }

using Level = OperatorLevel;

// The parser takes each entry's level for its binding. The scanner looks up only the Keyword
// spellings; "+", "-", "*" and "/" come from its symbol table.
constexpr std::array kOperators = {
    OperatorInfo{CalcOperator::Add, "+", Level::Additive, Add},
    OperatorInfo{CalcOperator::Subtract, "-", Level::Additive, Subtract},
    OperatorInfo{CalcOperator::Multiply, "*", Level::Multiplicative, Multiply},
    OperatorInfo{CalcOperator::Divide, "/", Level::Multiplicative, Divide},
    OperatorInfo{CalcOperator::Mod, "MOD", Level::Keyword, Mod},
    OperatorInfo{CalcOperator::And, "AND", Level::Keyword, And},
    OperatorInfo{CalcOperator::Or, "OR", Level::Keyword, Or},
    OperatorInfo{CalcOperator::Xor, "XOR", Level::Keyword, Xor},
    OperatorInfo{CalcOperator::Eq, "EQ", Level::Keyword, Eq},
    OperatorInfo{CalcOperator::Ne, "NE", Level::Keyword, Ne},
    OperatorInfo{CalcOperator::Gt, "GT", Level::Keyword, Gt},
    OperatorInfo{CalcOperator::Lt, "LT", Level::Keyword, Lt},
    OperatorInfo{CalcOperator::Ge, "GE", Level::Keyword, Ge},
    OperatorInfo{CalcOperator::Le, "LE", Level::Keyword, Le},
};

// The table is indexed by the enumeration.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kOperators.size(); ++i) {
    if (static_cast<std::size_t>(kOperators[i].op) != i) return false;
  }
  return true;
}
// Fails at compile time if the table's order drifts from the enumeration.
static_assert(InEnumOrder());

}  // namespace

std::span<const OperatorInfo> CalcOperators() { return kOperators; }

const OperatorInfo& OperatorInfoOf(CalcOperator op) { return kOperators[static_cast<std::size_t>(op)]; }

}  // namespace osmet
