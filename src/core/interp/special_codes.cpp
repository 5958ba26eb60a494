// Special-code calls ("特殊コード呼出設定"): while the macro library is loaded,
// configured G and M codes call O9000-O9049, and with option TCodeSub a T
// word calls O9000 with the T value in #149.
#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "base/numbers.h"
#include "interp/block_executor.h"
#include "interp/call_stack.h"

namespace osmet {
namespace {

// One row of the special-code table: entry i calls firstProgram + i.
struct SpecialRow {
  std::size_t row;
  std::int32_t firstProgram;
  Real codeScale;          // row 3 holds G x 10 (G12.1 is 121)
  std::size_t firstEntry;  // entry 0 of row 0 is never used
};

// Searched entry by entry, the rows of an entry in this order.
constexpr std::array kGRows{SpecialRow{1, 9010, 1, 0}, SpecialRow{3, 9040, 10, 0}};
constexpr std::array kMRows{SpecialRow{0, 9000, 1, 1}, SpecialRow{2, 9020, 1, 0}};
constexpr std::size_t kSubprogramRow = 0;

constexpr std::int32_t kTCodeProgram = 9000;
constexpr std::int32_t kTCodeVariable = 149;

struct SpecialMatch {
  std::size_t row;
  std::int32_t program;
  bool modal;      // a code of 0 or below: a G66-style call
  bool entryFlag;  // MacroCallOn of the entry, kept as CallSpecialFlag
};

// The first entry whose code the word's value matches. An entry holding 0 is
// unused and never matches.
std::optional<SpecialMatch> FindSpecialCode(std::span<const SpecialRow> rows, Real value, const RunFields& fields,
                                            Real tolerance) {
  if (value == 0) return std::nullopt;
  for (std::size_t entry = 0; entry < kSpecialCodesPerRow; ++entry) {
    for (const SpecialRow& row : rows) {
      if (entry < row.firstEntry) continue;
      const std::size_t index = row.row * kSpecialCodesPerRow + entry;
      const std::int32_t code = fields.SpecialCodes[index];
      if (code == 0) continue;
      const Real codeValue = std::fabs(static_cast<Real>(code)) / row.codeScale;
      if (std::fabs(value - codeValue) < tolerance) {
        return SpecialMatch{row.row, row.firstProgram + static_cast<std::int32_t>(entry), code < 0,
                            fields.SpecialCodeFlags[index]};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

bool BlockExecutor::SpecialCodesActive() const {
  return fields_.LibraryLoaded && state_.CallPendingDepth == -1 && !CallSetUpInBlock();
}

std::optional<TokenResult> BlockExecutor::SpecialGCode(Real value) {
  if (!SpecialCodesActive()) return std::nullopt;
  const std::optional<SpecialMatch> match = FindSpecialCode(kGRows, value, fields_, Tolerance());
  if (!match) return std::nullopt;
  return SpecialMacroCall(match->program, match->modal, match->entryFlag);
}

TokenResult BlockExecutor::MCodeCall(Real& value) {
  if (SpecialCodesActive()) {
    if (const std::optional<SpecialMatch> match = FindSpecialCode(kMRows, value, fields_, Tolerance())) {
      if (match->row != kSubprogramRow) {
        // The code is consumed: the M word itself does nothing more.
        value = -1;
        state_.LetterVacant[Letter('M')] = true;
        return SpecialMacroCall(match->program, match->modal, match->entryFlag);
      }
      const std::int32_t callerDepth = state_.CallDepth();
      value = kSubprogramCallType;
      const TokenResult call = SubprogramCall();
      if (call.flow != BlockFlow::Continue) return call;
      call_.program = match->program;
      block_.specialCallMade = true;
      state_.CallPendingDepth = callerDepth;
      state_.CallSpecialFlag = match->entryFlag;
      return call;
    }
  }
  if (std::fabs(value - kSubprogramCallType) < Tolerance()) return SubprogramCall();
  return TokenResult::Next();
}

std::optional<TokenResult> BlockExecutor::TCodeCall(Real value) {
  if (!ops_.Options().TCodeSub() || !SpecialCodesActive()) return std::nullopt;
  const std::int32_t callerDepth = state_.CallDepth();
  const TokenResult call = SubprogramCall();
  if (call.flow != BlockFlow::Continue) return call;
  call_.program = kTCodeProgram;
  block_.specialCallMade = true;
  state_.CallPendingDepth = callerDepth;
  state_.CallSpecialFlag = false;
  // #149 is a common variable: the calculator always accepts it.
  calc_.SetVacantResult(false);
  calc_.Assign(kTCodeVariable, kCalcExecutingMode, value);
  return call;
}

TokenResult BlockExecutor::SpecialMacroCall(std::int32_t program, bool modal, bool entryFlag) {
  const std::int32_t callerDepth = state_.CallDepth();
  const TokenResult begun = BeginMacroCall(modal);
  if (begun.flow != BlockFlow::Continue) return begun;
  call_.program = program;
  block_.specialCallMade = true;
  if (modal) {
    // The stored call text names the program; the token stands for it.
    fields_.Tokens[block_.tokenIndex] = "G65P" + NumberText(0, program);
  } else {
    state_.CallPendingDepth = callerDepth;
    state_.CallSpecialFlag = entryFlag;
  }
  return begun;
}

}  // namespace osmet
