#include "interp/calc_parser.h"

#include <cstddef>
#include <utility>

#include "interp/calc_error.h"

namespace osmet {
namespace {

class ExpressionParser {
 public:
  ExpressionParser(std::span<const CalcToken> tokens, int atanFormat) : tokens_(tokens), atanFormat_(atanFormat) {}

  CalcProgram Parse() {
    if (PeekIs(CalcOperator::Add)) ++pos_;  // a leading "+" is dropped
    Binary(OperatorLevel::Keyword, false);
    if (Peek().kind != CalcTokenKind::End) Fail();
    return std::move(program_);
  }

 private:
  const CalcToken& Peek() const { return tokens_[pos_]; }
  bool PeekIs(CalcOperator op) const { return Peek().kind == CalcTokenKind::Operator && Peek().op == op; }

  // The token at hand does not fit: a comma is a character out of place,
  // anything else a malformed expression.
  [[noreturn]] void Fail() const {
    throw CalcError{Peek().kind == CalcTokenKind::Comma ? MsgId::ExpressionCheckFormat : MsgId::ExpressionInvalid};
  }

  void Expect(CalcTokenKind kind) {
    if (Peek().kind != kind) Fail();
    ++pos_;
  }

  void CountConstant() {
    if (++constants_ > kMaxCalcConstants) throw CalcError{MsgId::ExpressionInvalid};
  }

  void Emit(const CalcInstruction& instruction) { program_.push_back(instruction); }
  void EmitConstant(Real value) {
    CountConstant();
    Emit({CalcStep::Constant, value});
  }

  // The operator of `level` at hand; inside "ATAN[i/j]" the first "/" is the
  // separator of the two arguments, not a division.
  const OperatorInfo* OperatorAt(OperatorLevel level, bool slashSeparates) const {
    if (Peek().kind != CalcTokenKind::Operator) return nullptr;
    const OperatorInfo& info = OperatorInfoOf(Peek().op);
    if (info.level != level || (slashSeparates && info.op == CalcOperator::Divide)) return nullptr;
    return &info;
  }

  // Operands of the next tighter level joined, from the left, by operators
  // of this level.
  void Binary(OperatorLevel level, bool slashSeparates) {
    Operand(level, slashSeparates);
    while (const OperatorInfo* info = OperatorAt(level, slashSeparates)) {
      ++pos_;
      if (info->op == CalcOperator::Subtract) CountConstant();  // the subtraction holds the constant -1
      Operand(level, slashSeparates);
      Emit({CalcStep::Operator, 0, info->op});
    }
  }

  void Operand(OperatorLevel level, bool slashSeparates) {
    switch (level) {
      case OperatorLevel::Keyword:
        return Binary(OperatorLevel::Additive, slashSeparates);
      case OperatorLevel::Additive:
        return Binary(OperatorLevel::Multiplicative, slashSeparates);
      case OperatorLevel::Multiplicative:
        return Signed();
    }
  }

  // Signs before a primary, applied from the innermost one out (a loop, so
  // no run of signs can deepen the recursion).
  void Signed() {
    const std::size_t first = pos_;
    while (PeekIs(CalcOperator::Add) || PeekIs(CalcOperator::Subtract)) {
      CountConstant();
      ++pos_;
    }
    const std::size_t last = pos_;
    Primary();
    for (std::size_t i = last; i-- > first;) {
      Emit({CalcStep::Sign, tokens_[i].op == CalcOperator::Subtract ? Real{-1} : Real{1}});
    }
  }

  void Primary() {
    const CalcToken& token = Peek();
    switch (token.kind) {
      case CalcTokenKind::Number:
        EmitConstant(token.number);
        ++pos_;
        return;
      case CalcTokenKind::Hash:
        ++pos_;
        VariableNumber();
        Emit({CalcStep::Variable});
        return;
      case CalcTokenKind::Open:
        Bracket();
        return;
      case CalcTokenKind::Function:
        ++pos_;
        if (Peek().kind != CalcTokenKind::Open) throw CalcError{MsgId::ExpressionCheckFormat};
        if (token.function == CalcFunction::Atan) return Atan();
        Bracket();
        Emit({CalcStep::Function, 0, CalcOperator::Add, token.function});
        return;
      default:
        Fail();
    }
  }

  // "#" followed by a number or by a bracket.
  void VariableNumber() {
    if (Peek().kind == CalcTokenKind::Number) {
      EmitConstant(Peek().number);
      ++pos_;
      return;
    }
    if (Peek().kind != CalcTokenKind::Open) Fail();
    Bracket();
  }

  // Every bracket, and the second argument of "ATAN[i]/[j]", is one level
  // of nesting; the depth bounds the recursion of the parser.
  void Nest() {
    if (++depth_ > kMaxCalcNesting) throw CalcError{MsgId::ExpressionInvalid};
  }
  void Unnest() { --depth_; }

  void OpenBracket() {
    Expect(CalcTokenKind::Open);
    Nest();
  }
  void CloseBracket() {
    Expect(CalcTokenKind::Close);
    Unnest();
  }

  void Bracket() {
    OpenBracket();
    Binary(OperatorLevel::Keyword, false);
    CloseBracket();
  }

  void Atan() {
    switch (atanFormat_) {
      case 0:
        Bracket();
        if (!PeekIs(CalcOperator::Divide)) throw CalcError{MsgId::AtanSlashMissing};
        ++pos_;
        Nest();
        Signed();
        Unnest();
        Emit({CalcStep::Atan2});
        return;
      case 4:
        Bracket();
        Emit({CalcStep::Function, 0, CalcOperator::Add, CalcFunction::Atan});
        return;
      default:
        return AtanWithSeparator();
    }
  }

  // Formats 1 to 3: "ATAN[i/j]" (format 3 also "ATAN[i,j]") or "ATAN[x]"
  // (not in format 2).
  void AtanWithSeparator() {
    OpenBracket();
    Binary(OperatorLevel::Keyword, true);
    const bool separated = PeekIs(CalcOperator::Divide) || (atanFormat_ == 3 && Peek().kind == CalcTokenKind::Comma);
    if (separated) {
      ++pos_;
      Binary(OperatorLevel::Keyword, false);
    }
    CloseBracket();
    if (separated) {
      Emit({CalcStep::Atan2});
    } else if (atanFormat_ == 2) {
      throw CalcError{MsgId::AtanSlashMissing};
    } else {
      Emit({CalcStep::Function, 0, CalcOperator::Add, CalcFunction::Atan});
    }
  }

  std::span<const CalcToken> tokens_;
  int atanFormat_;
  std::size_t pos_ = 0;
  std::size_t constants_ = 0;
  std::size_t depth_ = 0;
  CalcProgram program_;
};

}  // namespace

CalcProgram ParseExpression(std::span<const CalcToken> tokens, int atanFormat) {
  return ExpressionParser(tokens, atanFormat).Parse();
}

}  // namespace osmet
