#include "interp/calc.h"

#include <array>
#include <cstddef>
#include <vector>

#include "base/numbers.h"
#include "interp/calc_error.h"
#include "interp/calc_parser.h"
#include "interp/calc_scanner.h"

namespace osmet {
namespace {

// The result text has at most 7 decimals, trailing zeros removed and the
// point kept. Every result is finite, so the text always holds its point and
// never needs the ".0" that a text without one would get.
constexpr int kResultDecimals = -7;

constexpr int kLastAtanFormat = 4;

class CalcStack {
 public:
  void Push(const CalcValue& value) {
    if (size_ == values_.size()) throw CalcError{MsgId::ExpressionInvalid};
    values_[size_++] = value;
  }
  // A parsed program never takes more than it pushed; the test keeps a
  // faulty program from reading outside the stack.
  CalcValue Pop() {
    if (size_ == 0) throw CalcError{MsgId::ExpressionInvalid};
    return values_[--size_];
  }

 private:
  std::array<CalcValue, kMaxCalcStack> values_{};
  std::size_t size_ = 0;
};

// An operand as the operators take it: rounded to single precision, its
// vacancy kept for EQ and NE.
CalcValue Operand(const CalcValue& value) { return {RoundToSingle(value.value), value.vacant}; }

std::int32_t VariableNumber(Real value) {
  const std::optional<std::int32_t> number = RoundToInt32(RoundToSingle(value));
  if (!number) throw CalcError{MsgId::UnsupportedVariable};
  return *number;
}

}  // namespace

TPCalc::TPCalc(MachineState& state, RunFields& fields, PersistentStore& store, const OptionsBlock& options,
               InterpreterHost& host)
    : state_(state), fields_(fields), store_(store), options_(options), host_(host) {}

int TPCalc::AtanFormat() const {
  const std::int32_t format = options_.ATAN_Op();
  return format >= 0 && format <= kLastAtanFormat ? format : 0;
}

bool TPCalc::AtanFullCircle() const { return options_.AtanRet(); }

EvalResult TPCalc::Evaluate(std::string_view text, int mode) {
  fields_.ValueFromExpression = true;
  try {
    const std::vector<CalcToken> tokens = ScanExpression(text);
    const CalcValue result = Run(ParseExpression(tokens, AtanFormat()));
    vacantResult_ = result.vacant;
    return {NumberText(kResultDecimals, result.value), result.value, result.vacant, std::nullopt};
  } catch (const CalcError& error) {
    vacantResult_ = false;
    Report(MakeInterpreterMessage(error.id), mode, kControlError);
    return {std::string(), 0, false, error.id};
  }
}

CalcValue TPCalc::Run(const CalcProgram& program) {
  const FunctionContext context{fields_.AxisLikeWord, fields_.Decimals, &state_.CurrentLocals()};
  CalcStack stack;
  for (const CalcInstruction& instruction : program) {
    switch (instruction.step) {
      case CalcStep::Constant:
        stack.Push({instruction.constant});
        break;
      case CalcStep::Variable:
        stack.Push(ReadValue(VariableNumber(stack.Pop().value)));
        break;
      case CalcStep::Sign:
        stack.Push({CheckedResult(instruction.constant * RoundToSingle(stack.Pop().value))});
        lastVariable_ = -1;
        break;
      case CalcStep::Operator: {
        const CalcValue right = Operand(stack.Pop());
        const CalcValue left = Operand(stack.Pop());
        stack.Push({CheckedResult(OperatorInfoOf(instruction.op).apply(left, right))});
        lastVariable_ = -1;
        break;
      }
      case CalcStep::Function: {
        const FunctionInfo& function = FunctionInfoOf(instruction.function);
        CalcValue argument = stack.Pop();
        if (function.roundsArgument) argument.value = RoundToSingle(argument.value);
        stack.Push({CheckedResult(function.apply(argument, context)), function.keepsVacancy && argument.vacant});
        break;
      }
      case CalcStep::Atan2: {
        const Real j = RoundToSingle(stack.Pop().value);
        const Real i = RoundToSingle(stack.Pop().value);
        stack.Push({AtanOfPoint(i, j, AtanFullCircle())});
        lastVariable_ = -1;
        break;
      }
    }
  }
  return stack.Pop();
}

void TPCalc::Report(const InterpreterMessage& message, int mode, std::int32_t controlCode) {
  if (mode != kCalcExecutingMode) return;
  if (!state_.ProgramControlIs(kControlError)) state_.SetProgramControlCode(controlCode);
  host_.ShowError(message);
}

}  // namespace osmet
