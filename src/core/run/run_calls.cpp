// Calls and returns of a run: the called program is shown in the editor and
// runs from its first row (or from N(H)); M99 goes back to the caller, runs
// the called program again while repeats remain, or jumps in the main
// program.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "base/numbers.h"
#include "doc/message_text.h"
#include "interp/call_stack.h"
#include "interp/lexer_settings.h"
#include "interp/search_line.h"
#include "run/run_controller.h"

namespace osmet {
namespace {

// "ﾌﾟﾛｸﾞﾗﾑ番号 %s:%d が見つかりません！" with the program letter and number.
InterpreterMessage ProgramNotFoundMessage(char programLetter, std::int32_t number) {
  // MessageWith fills in the letter. The first "%d" left in the text is then replaced by the
  // number; without one, the text is kept as it is.
  std::string text = MessageWith(MsgId::ProgramNumberNotFound, std::string(1, programLetter));
  if (const std::size_t numberAt = text.find("%d"); numberAt != std::string::npos) {
    text.replace(numberAt, 2, std::to_string(number));
  }
  return {MsgId::ProgramNumberNotFound, text};
}

}  // namespace

std::vector<BlockPlace> RunController::CallingBlocks() const {
  std::vector<BlockPlace> callers;
  // The depth is clamped to 0 through kCallDepthCount - 1, so CallStack is never indexed past its
  // end. At depth 0 the loop does not run.
  const auto depth = static_cast<std::size_t>(std::clamp<std::int32_t>(state_.CallDepth(), 0, static_cast<std::int32_t>(kCallDepthCount) - 1));
  // Levels go from the deepest down to 1, so the innermost caller comes first and frame 0 is never
  // read. Negative program or line values become 0.
  for (std::size_t level = depth; level >= 1; --level) {
    const CallFrame& frame = state_.CallStack[level];
    callers.push_back({static_cast<std::size_t>(std::max(frame.CallerProgram, 0)),
                       static_cast<std::size_t>(std::max(frame.ReturnLine, 0)), BlockSource::Editor});
  }
  return callers;
}

bool RunController::TransferCalls() {
  // A pending return is handled before a pending call, and both outcomes of a return let the run
  // go on.
  if (state_.ProgramControlIs(kControlReturn)) {
    ReturnFromCalledProgram();
    return true;
  }
  if (PendingCall(state_)) return EnterCalledProgram();
  return true;
}

bool RunController::EnterCalledProgram() {
  const CallRequest call = *PendingCall(state_);
  // Program number 0 calls nothing: the call is undone and the run stops with CallToNothing.
  if (call.Program == 0) {
    UndoPendingCall(state_);
    StopWith(RunEnd::CallToNothing);
    return false;
  }
  const std::optional<std::size_t> program = ports_.Programs.FindProgram(call.Program);
  // An error is shown only when the number is not found. If ShowProgram fails, the run stops
  // without a message. In both cases the caret moves one row back, clamped at 0 by SetCaretRow.
  if (!program || !ports_.Programs.ShowProgram(*program)) {
    if (!program) ShowError(ProgramNotFoundMessage(ports_.Ops.Options().Ono_Adress(), call.Program));
    UndoPendingCall(state_);
    SetCaretRow(static_cast<std::int64_t>(CaretRow()) - 1);
    StopWith(RunEnd::Error);
    return false;
  }
  // The called program starts at row 0. A nonzero StartSequence then searches forward from that
  // row.
  SetCaretRow(0);
  SuppressDisplayFor(call.Program);
  if (call.StartSequence != 0) JumpToSequence(call.StartSequence, 0);
  // The monitor is refreshed only when the one-shot G code rounds to 65.
  if (RoundHalfEven(state_.OneShotG()) == 65) ports_.View.RefreshMonitor();
  return true;
}

void RunController::ReturnFromCalledProgram() {
  const ReturnAction action = ReturnFromCall(state_);
  switch (action.kind) {
    case ReturnAction::Kind::EndOfProgram:
      break;
    case ReturnAction::Kind::JumpInMain:
      JumpToSequence(action.Sequence, static_cast<std::int64_t>(CaretRow()));
      break;
    case ReturnAction::Kind::RestartCalled:
      SetCaretRow(0);
      break;
    // The caret goes to the row after the calling block. A sequence number given with the return
    // is searched from that same row.
    case ReturnAction::Kind::BackToCaller: {
      ports_.View.SetEditorFrozen(true);
      if (action.CallerProgram >= 0) ports_.Programs.ShowProgram(static_cast<std::size_t>(action.CallerProgram));
      SetCaretRow(static_cast<std::int64_t>(action.ReturnLine) + 1);
      ScrollCaretToSecondRow();
      SuppressDisplayFor(ports_.Programs.ProgramNumber(ports_.Programs.ShownProgram()));
      if (action.Sequence != 0) JumpToSequence(action.Sequence, static_cast<std::int64_t>(action.ReturnLine) + 1);
      if (action.MacroReturn) ports_.View.RefreshMonitor();
      break;
    }
  }
}

bool RunController::JumpToSequence(std::int32_t sequence, std::int64_t fromRow) {
  // The search wraps past the last row back to the top. If no block matches, the caret stays where
  // it is and the control code is set to kControlError.
  const std::optional<std::size_t> row = SearchLine(lines_, fromRow, "N", SearchDirection::ForwardWrapping, sequence,
                                                    LexerSettingsFrom(ports_.Ops.Options()));
  if (!row) {
    ShowError(MakeInterpreterMessage(MsgId::BranchTargetNotFound));
    state_.SetProgramControlCode(kControlError);
    return false;
  }
  SetCaretRow(static_cast<std::int64_t>(*row));
  return true;
}

void RunController::SuppressDisplayFor(std::int32_t programNumber) {
  // Display is suppressed for a suppressed library program, for run-to-target, for fast forward,
  // or for a continuous run in result mode.
  state_.Flags.DisplaySuppressed = LibraryProgramSuppressed(programNumber, ports_.Ops.Options()) ||
                                   state_.Flags.RunToTargetMode || state_.Flags.FastForward ||
                                   (continuousRun_ && switches_.ResultMode);
}

}  // namespace osmet
