// Call set-up of block execution: M98, G65, G66, G67 and the completion of a
// call at the end of its block. A block that fails leaves the call state as
// it was before the block. The arguments are in call_arguments.cpp, the
// special-code calls in special_codes.cpp, the run loop's half in
// call_stack.cpp.
#include <cstddef>
#include <memory>
#include <string>

#include "base/numbers.h"
#include "base/sjis.h"
#include "interp/block_executor.h"
#include "interp/call_stack.h"

namespace osmet {
namespace {

constexpr std::int32_t kDeepestCall = static_cast<std::int32_t>(kCallDepthCount) - 1;         // 9
constexpr std::int32_t kDeepestMacroLevel = static_cast<std::int32_t>(kMacroLevelCount) - 1;  // 4
constexpr char kSpecialCallMark = '@';

std::size_t Index(std::int32_t value) { return static_cast<std::size_t>(value); }

}  // namespace

void BlockExecutor::BeginCallSetUp() { call_ = CallBlock{}; }

void BlockExecutor::SaveCallState() {
  if (!call_.before) call_.before = std::make_unique<MachineState>(state_);
}

void BlockExecutor::UndoCallSetUp() {
  if (!call_.before) return;
  const MachineState& before = *call_.before;
  state_.SubprogramDepth = before.SubprogramDepth;
  state_.MacroLevel = before.MacroLevel;
  state_.ModalCallLevel = before.ModalCallLevel;
  state_.ModalCallTexts = before.ModalCallTexts;
  state_.CallPendingDepth = before.CallPendingDepth;
  state_.CallPendingDepthCopy = before.CallPendingDepthCopy;
  state_.CallSpecialFlag = before.CallSpecialFlag;
  state_.CallStack = before.CallStack;
  state_.ModalSnapshots = before.ModalSnapshots;
  state_.ModalRecord[kMacroModalGroup] = before.ModalRecord[kMacroModalGroup];
  if (call_.macro) state_.ModalRecord[kOneShotG] = before.ModalRecord[kOneShotG];
  // The arguments went to the level above the caller's.
  const std::size_t argumentLevel = Index(before.MacroLevel) + 1;
  if (argumentLevel < kMacroLevelCount) state_.LocalVariables[argumentLevel] = before.LocalVariables[argumentLevel];
  call_.before.reset();
}

TokenResult BlockExecutor::MacroCallCode(std::int32_t code) {
  if (code == 67) {
    SaveCallState();
    state_.ModalCallTexts[Index(state_.ModalCallLevel)] = ModalCallText{};
    state_.ModalRecord[kMacroModalGroup] = 67;
    // An outer G66 becomes active again.
    while (state_.ModalCallLevel > 0 && state_.ModalCallTexts[Index(state_.ModalCallLevel)].text.empty()) {
      --state_.ModalCallLevel;
    }
    return TokenResult::Next();
  }
  const bool modal = code == 66;
  const bool setUp = !CallSetUpInBlock();
  const TokenResult begun = BeginMacroCall(modal);
  // The call text holds G65 wherever the block wrote a G66 (G066, G66.0 too).
  if (setUp && modal && begun.flow == BlockFlow::Continue) call_.callText.emplace_back(block_.tokenIndex, "G65");
  return begun;
}

TokenResult BlockExecutor::BeginMacroCall(bool modal) {
  if (CallSetUpInBlock()) return TokenResult::Next();
  if (state_.MacroLevel >= kDeepestMacroLevel || state_.CallDepth() >= kDeepestCall) {
    return TokenResult::Fail(MsgId::MacroNestingTooDeep);
  }
  SaveCallState();
  block_.callArgumentMode = true;
  if (modal) {
    call_.modal = true;
    state_.ModalRecord[kMacroModalGroup] = 66;
    return TokenResult::Next();
  }
  call_.macro = true;
  state_.ModalRecord[kOneShotG] = 65;
  state_.CallStack[Index(state_.CallDepth()) + 1].CallType = kMacroCallType;
  state_.LocalVariables[Index(state_.MacroLevel) + 1] = LocalVariableLevel{};
  return TokenResult::Next();
}

TokenResult BlockExecutor::SubprogramCall() {
  if (CallSetUpInBlock()) return TokenResult::Next();
  if (state_.CallDepth() >= kDeepestCall) return TokenResult::Fail(MsgId::SubprogramNestingTooDeep);
  SaveCallState();
  call_.subprogram = true;
  if (!block_.failed) state_.SetProgramControlCode(kControlCall);
  const std::size_t depth = Index(state_.CallDepth()) + 1;
  state_.CallStack[depth].CallType = kSubprogramCallType;
  ++state_.SubprogramDepth;
  state_.ModalSnapshots[depth] = state_.ModalSnapshots[depth - 1];
  return TokenResult::Next();
}

void BlockExecutor::CompleteCalls() {
  if (!CallSetUpInBlock()) return;
  // A macro stop ends the run before the call is made; the block runs again
  // when the run resumes.
  if (state_.ProgramControlIs(kControlMacroStop)) {
    UndoCallSetUp();
    return;
  }
  if (call_.modal) {
    StoreModalCall();
    return;
  }
  if (call_.macro) {
    ++state_.MacroLevel;
    const std::size_t depth = Index(state_.CallDepth());
    state_.ModalSnapshots[depth] = state_.ModalSnapshots[depth - 1];
  } else if (!block_.failed) {
    // A later M word of the block does not cancel the call it set up.
    state_.SetProgramControlCode(kControlCall);
  }
  const std::int32_t program = call_.program.value_or(
      state_.LetterVacant[Letter('P')] ? 0 : RoundToInt32(state_.LetterValues[Letter('P')]).value_or(0));
  state_.WordTable[Letter('P')] = program;
  CallFrame& frame = state_.CallStack[Index(state_.CallDepth())];
  frame.CalledProgram = program;
  frame.CallerProgram = state_.ProgramIndex;
  frame.ReturnLine = static_cast<std::int32_t>(row_);
  frame.RepeatCount = state_.LetterVacant[Letter('L')] ? 1 : RoundToInt32(state_.LetterValues[Letter('L')]).value_or(1);
}

void BlockExecutor::StoreModalCall() {
  std::string text;
  if (block_.specialCallMade) {
    text += kSpecialCallMark;
    state_.CallPendingDepthCopy = state_.CallDepth();
  }
  auto replacement = call_.callText.cbegin();
  for (std::size_t index = 0; index < fields_.Tokens.size(); ++index) {
    if (replacement != call_.callText.cend() && replacement->first == index) {
      text += replacement->second;
      ++replacement;
    } else {
      text += fields_.Tokens[index];
    }
  }
  state_.ModalCallLevel = state_.MacroLevel;
  state_.ModalCallTexts[Index(state_.ModalCallLevel)] =
      ModalCallText{std::string(sjis::Truncate(text, kModalCallTextCapacity)), false, state_.MacroLevel};
  // The block only stores the call: it carries no motion and calls nothing now.
  block_.motionPresent = false;
}

}  // namespace osmet
