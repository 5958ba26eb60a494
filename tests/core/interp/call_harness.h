#pragma once
// Blocks run as the run loop runs them where calls are concerned: after a
// motion block the stored G66 call executes, then an M99 returns
// (ReturnFromCall) or a set-up call is read (PendingCall), then the block is
// finished and, unless it failed, its control code and the words I, J, K, L,
// P and R are cleared. The editor is not moved: the test names the programs
// it "enters" by executing their blocks next.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/cp932.h"
#include "block_runner.h"
#include "interp/call_stack.h"
#include "interp/letters.h"
#include "interp/state_lifecycle.h"

namespace osmet::test {

struct CallStep {
  bool motion = false;
  std::optional<std::string> modalCallText;  // the stored G66 call that ran after the block
  std::optional<CallRequest> call;           // PendingCall after the block
  std::optional<ReturnAction> returned;      // ReturnFromCall of an M99 block
  bool failed = false;                       // ProgramControlCode -4
};

class CallHarness {
 public:
  CallHarness() { runner.fields.LibraryLoaded = true; }

  // A special code: row 0-3, entry 0-9.
  void SetSpecialCode(std::size_t row, std::size_t entry, std::int32_t code, bool flag = false) {
    runner.fields.SpecialCodes[row * kSpecialCodesPerRow + entry] = code;
    runner.fields.SpecialCodeFlags[row * kSpecialCodesPerRow + entry] = flag;
  }

  // One block (UTF-8) at editor row `row`.
  CallStep Block(std::string_view text, std::size_t row = 0) {
    CallStep step;
    runner.executor.SetProgramPosition(nullptr, row);
    step.motion = runner.executor.ExecuteBlock(cp932::FromUtf8(text), kExecutingPass);
    if (step.motion) {
      if ((step.modalCallText = TakeModalCall(State()))) {
        runner.executor.ExecuteBlock(*step.modalCallText, kExecutingPass);
      }
    }
    step.failed = State().ProgramControlIs(kControlError);
    if (State().ProgramControlIs(kControlReturn)) {
      step.returned = ReturnFromCall(State());
    } else {
      step.call = PendingCall(State());
    }
    FinishBlock(State());
    if (!step.failed) {
      State().SetProgramControlCode(kControlNone);
      for (char letter : {'I', 'J', 'K', 'L', 'P', 'R'}) State().WordTable[static_cast<std::size_t>(letter - 'A')] = 0;
    }
    return step;
  }

  // Local variable #number of macro level `level`.
  const LocalVariable& Local(std::size_t level, std::int32_t number) const {
    return runner.state.LocalVariables.at(level).at(static_cast<std::size_t>(number) - 1);
  }

  MachineState& State() { return runner.state; }

  BlockRunner runner;
};

}  // namespace osmet::test
