// The run loop's half of the calls: what a set-up call asks for, undoing it,
// the return on M99 and the stored G66 call.
#include "interp/call_stack.h"

#include <algorithm>

#include "base/numbers.h"
#include "interp/letters.h"

namespace osmet {
namespace {

constexpr std::int32_t kFirstLibraryProgram = 8000;
constexpr char kSpecialCallMark = '@';

// The call-stack entry of the current depth; nullopt in the main program.
std::optional<std::size_t> CurrentFrame(const MachineState& state) {
  const std::int32_t depth = state.CallDepth();
  if (depth <= 0 || depth >= static_cast<std::int32_t>(kCallDepthCount)) return std::nullopt;
  return static_cast<std::size_t>(depth);
}

std::int32_t WordOfBlock(const MachineState& state, std::size_t letter) {
  return state.LetterVacant[letter] ? 0 : RoundToInt32(state.LetterValues[letter]).value_or(0);
}

// The entry says which counter the call raised; the counters decide when the
// entry cannot be right, so that neither goes below 0.
bool IsMacroFrame(const MachineState& state, const CallFrame& frame) {
  if (state.SubprogramDepth == 0) return true;
  return frame.CallType == kMacroCallType && state.MacroLevel > 0;
}

// A special-code call is over once the depth is back at (or above) the depth
// it was made from.
void EndFinishedSpecialCall(MachineState& state) {
  if (state.CallPendingDepth >= 0 && state.CallDepth() <= state.CallPendingDepth) {
    state.CallPendingDepth = -1;
    state.CallSpecialFlag = false;
  }
}

// A macro return ends the modal-call activity it began: the stored call is
// free again when the macro was the modal call itself, and stays active when
// a deeper macro returns inside it.
void EndModalCallActivity(MachineState& state) {
  ModalCallText& modal = state.ModalCallTexts[static_cast<std::size_t>(
      std::clamp<std::int32_t>(state.ModalCallLevel, 0, static_cast<std::int32_t>(kMacroLevelCount) - 1))];
  if (modal.text.empty()) return;
  if (state.MacroLevel == modal.level + 1) {
    modal.called = false;
  } else if (modal.level < state.MacroLevel - 1) {
    modal.called = true;
  }
}

// Leaves the current depth: the macro level for a macro call, the subprogram
// depth otherwise; the entry of the depth is cleared.
void PopDepth(MachineState& state, CallFrame& frame, bool macro) {
  if (macro) {
    --state.MacroLevel;
  } else {
    --state.SubprogramDepth;
  }
  frame = CallFrame{};
  EndFinishedSpecialCall(state);
}

}  // namespace

std::optional<CallRequest> PendingCall(const MachineState& state) {
  if (state.ProgramControlIs(kControlError)) return std::nullopt;
  const bool subprogram = state.ProgramControlIs(kControlCall);
  if (!subprogram && !state.ModalRecord.CodeIs(kOneShotG, kMacroCallType)) return std::nullopt;
  const std::optional<std::size_t> depth = CurrentFrame(state);
  if (!depth) return std::nullopt;
  const CallFrame& frame = state.CallStack[*depth];
  CallRequest request{frame.CalledProgram, 0};
  if (frame.CallType == kSubprogramCallType) request.StartSequence = WordOfBlock(state, Letter('H'));
  return request;
}

void UndoPendingCall(MachineState& state) {
  const std::optional<std::size_t> depth = CurrentFrame(state);
  if (!depth) return;
  CallFrame& frame = state.CallStack[*depth];
  // The called program never ran: no modal-call activity to end.
  PopDepth(state, frame, IsMacroFrame(state, frame));
}

ReturnAction ReturnFromCall(MachineState& state) {
  ReturnAction action;
  action.Sequence = WordOfBlock(state, Letter('P'));
  const std::optional<std::size_t> depth = CurrentFrame(state);
  if (!depth) {
    if (action.Sequence != 0) {
      action.kind = ReturnAction::Kind::JumpInMain;
    } else {
      action.kind = ReturnAction::Kind::EndOfProgram;
      state.SetProgramControlCode(kControlEnd);
    }
    return action;
  }
  state.Flags.MacroStatementBlock[kExecutingPass] = true;
  CallFrame& frame = state.CallStack[*depth];
  if (frame.RepeatCount >= 2) {
    --frame.RepeatCount;
    action.kind = ReturnAction::Kind::RestartCalled;
    action.Sequence = 0;
    return action;
  }
  action.kind = ReturnAction::Kind::BackToCaller;
  action.CallerProgram = frame.CallerProgram;
  action.ReturnLine = frame.ReturnLine;
  action.MacroReturn = IsMacroFrame(state, frame);
  if (action.MacroReturn) EndModalCallActivity(state);
  PopDepth(state, frame, action.MacroReturn);
  return action;
}

std::optional<std::string> TakeModalCall(MachineState& state) {
  if (state.ModalCallLevel < 0 || state.ModalCallLevel >= static_cast<std::int32_t>(kMacroLevelCount)) {
    return std::nullopt;
  }
  ModalCallText& modal = state.ModalCallTexts[static_cast<std::size_t>(state.ModalCallLevel)];
  if (modal.text.empty() || modal.called) return std::nullopt;
  modal.called = true;
  modal.level = state.MacroLevel;
  std::string text = modal.text;
  if (text.front() == kSpecialCallMark) {
    // Special codes stay off until the called macro returns.
    state.CallPendingDepth = state.CallPendingDepthCopy;
    text.erase(0, 1);
  }
  return text;
}

void CopySpecialCodes(RunFields& fields, const OptionsBlock& options) {
  for (std::size_t row = 0; row < kSpecialCodeRows; ++row) {
    for (std::size_t entry = 0; entry < kSpecialCodesPerRow; ++entry) {
      const std::size_t index = row * kSpecialCodesPerRow + entry;
      fields.SpecialCodes[index] = options.MacroCallNo(static_cast<int>(row), static_cast<int>(entry));
      fields.SpecialCodeFlags[index] = options.MacroCallOn(static_cast<int>(row), static_cast<int>(entry));
    }
  }
}

bool LibraryProgramSuppressed(std::int32_t programNumber, const OptionsBlock& options) {
  return programNumber >= kFirstLibraryProgram && options.Lib_Skip();
}

}  // namespace osmet
