// Feeds arbitrary bytes to the calculator's Evaluate.
//
// The first byte chooses the options (ATAN_Op 0..7 — above 4 counts as 0 —,
// AtanRet, a length word for ROUND, the lathe layout, the mode and the 16M
// macro type); the rest is the expression. Some locals and commons hold
// values, the others are vacant. Besides the sanitizers' findings, a broken
// invariant stops the run:
// - a result is a finite value whose text is a whole number text with a
//   point, and a vacant result is 0;
// - the executing mode shows exactly the failed evaluation's message and
//   makes the block an error; a silent mode shows nothing and sets nothing;
// - evaluating never changes a variable or the persistent store;
// - the same expression evaluates the same way twice.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/numbers.h"
#include "interp/calc.h"
#include "interp/persistent_store.h"
#include "options/option_defaults.h"

namespace {

using namespace osmet;

void Require(bool condition) {
  if (!condition) __builtin_trap();
}

class CountingHost : public NullInterpreterHost {
 public:
  void ShowError(const InterpreterMessage& message) override {
    ++shown;
    lastId = message.id;
  }
  int shown = 0;
  MsgId lastId{};
};

struct Calculator {
  explicit Calculator(const OptionsBlock& options) : calc(state, fields, store, options, host) {
    state.CurrentLocals()[0] = {1.5L, false, true};      // #1
    state.CurrentLocals()[1] = {-20, false, false};      // #2
    state.CurrentLocals()[2] = {0, false, true};         // #3
    state.CurrentLocals()[23] = {0.010L, false, false};  // #24
    store.SetCommonVariable(100, 360, false);
    store.SetCommonVariable(500, -0.5L, false);
    store.SetToolOffset(1, 0, 5);
  }
  MachineState state;
  RunFields fields;
  PersistentStore store;
  CountingHost host;
  TPCalc calc;
};

bool IsWholeNumberText(const std::string& text) {
  return !text.empty() && text.find('.') != std::string::npos && ParseLeadingNumber(text).next == text.size() + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view expression(reinterpret_cast<const char*>(data + 1), size - 1);

  OptionsBlock options = SettingsDefaultOptions();
  options.SetATAN_Op(choice & 0x07);
  options.SetAtanRet((choice & 0x08) != 0);
  options.SetMacroType((choice & 0x80) != 0 ? 1 : 0);
  const int mode = (choice & 0x40) != 0 ? 1 : 0;

  Calculator first(options);
  first.fields.AxisLikeWord = (choice & 0x10) != 0;
  first.fields.MillingMode = (choice & 0x20) == 0;
  const LocalVariableTable localsBefore = first.state.LocalVariables;
  const PersistentStore::Image storeBefore = first.store.Bytes();

  const EvalResult result = first.calc.Evaluate(expression, mode);

  if (result) {
    Require(std::isfinite(result.value) && IsWholeNumberText(result.text));
    Require(!result.vacant || result.value == 0);
    Require(result.vacant == first.calc.VacantResult());
    Require(first.host.shown == 0 && first.state.ProgramControlIs(kControlNone));
  } else {
    Require(result.text.empty() && result.value == 0);
    const bool executing = mode == kCalcExecutingMode;
    Require(first.host.shown == (executing ? 1 : 0));
    Require(!executing || first.host.lastId == *result.error);
    Require(first.state.ProgramControlIs(executing ? kControlError : kControlNone));
  }
  for (std::size_t level = 0; level < kMacroLevelCount; ++level) {
    for (std::size_t i = 0; i < kLocalVariableCount; ++i) {
      const LocalVariable& before = localsBefore[level][i];
      const LocalVariable& after = first.state.LocalVariables[level][i];
      Require(before.vacant == after.vacant && before.hasPoint == after.hasPoint && before.value == after.value);
    }
  }
  Require(first.store.Bytes() == storeBefore);

  const EvalResult again = first.calc.Evaluate(expression, mode);
  Require(again.text == result.text && again.error == result.error && again.vacant == result.vacant);
  return 0;
}
