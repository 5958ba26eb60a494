// One block step: obtain the block, execute it, move the tool, run the
// canned cycle and the modal call, advance the caret, follow calls and
// returns, check the run-to target, and act on the block's control code.
#include <cstddef>
#include <cstdint>

#include "base/errors.h"
#include "base/numbers.h"
#include "interp/call_stack.h"
#include "interp/canned_cycle.h"
#include "interp/reference_return.h"
#include "interp/state_lifecycle.h"
#include "run/run_controller.h"
#include "sim/motion_move.h"

namespace osmet {
namespace {

// Keeps the re-entrance guard for the duration of one step: a message box
// of a step runs a nested event loop, and no idle pass may start the next
// step from inside it.
class StepGuard {
 public:
  explicit StepGuard(bool& flag) : flag_(flag) { flag_ = true; }
  ~StepGuard() { flag_ = false; }
  StepGuard(const StepGuard&) = delete;
  StepGuard& operator=(const StepGuard&) = delete;

 private:
  bool& flag_;
};

Vec3 WordsPoint(const LetterArray<Real>& words) {
  return {words[Letter('X')], words[Letter('Y')], words[Letter('Z')]};
}

void SetWordsPoint(LetterArray<Real>& words, const Vec3& point) {
  words[Letter('X')] = point.x;
  words[Letter('Y')] = point.y;
  words[Letter('Z')] = point.z;
}

}  // namespace

void RunController::BlockStep() {
  if (inStep_) return;
  StepGuard guard(inStep_);
  // A fault outside the interpreter (the path store's disk is full, the
  // working file cannot be read) stops the run as an error does; the
  // document and the drawing so far stay as they are.
  try {
    StepOneBlock();
  } catch (const SilentAbort&) {
    StopWith(RunEnd::UserStop);
  } catch (const Error& error) {
    ports_.User.ShowMessage(MessageKind::Error, error.Text(), MessageButtons::Ok);
    StopWith(RunEnd::Error);
  }
}

void RunController::StepOneBlock() {
  ports_.Editor.SetExecutingLineMode(true);
  const bool wasActive = runActive_;
  runActive_ = false;
  ports_.View.SetEditorEnabled(true);

  if (CaretRow() >= ports_.Editor.LineCount()) {
    StopWith(RunEnd::PastLastRow);
    return;
  }
  ++stepsExecuted_;
  const bool workSystemShown = fields_.WorkCoordShown > 0;
  fields_.DisplayWordsWanted = ActivePathOutputs().Any() || ports_.View.ShowsBlockWords();
  bool motion = false;
  const bool fromEditor = ExecuteNextBlock(motion);
  // The jump of an editor block; a generated block executed later in this
  // step must not lose it.
  const std::int64_t jumpRow = fromEditor ? fields_.JumpRow : -1;
  if (state_.ProgramControlIs(kControlError)) {
    // The interpreter has shown its message; the caret stays on the block.
    StopWith(RunEnd::Error);
    return;
  }
  if (!workSystemShown && fields_.WorkCoordShown > 0) ports_.View.WorkCoordinateShown();
  ExpandReferenceReturn(motion);
  if (!MoveTool(motion)) return;
  if (!RunCannedCycle()) return;
  RunModalCall(motion);
  if (!ListActive()) ++blockCounter_;
  AdvanceCaret(jumpRow);
  if (!DisplaySuppressedNow()) ports_.View.RefreshDisplays();
  ports_.View.RefreshWatch();
  if (!TransferCalls()) return;
  nextBlockProgram_ = ports_.Programs.ShownProgram();
  nextBlockRow_ = CaretRow();
  UpdateBuffer();  // buffer strip
  CheckRunToTarget();
  fields_.CompCommanded = false;
  FinishBlock(state_);
  state_.ProgramIndex = static_cast<std::int32_t>(ports_.Programs.ShownProgram());
  ActOnControlCode(wasActive);
}

bool RunController::ExecuteNextBlock(bool& motion) {
  if (state_.Flags.GeneratedListRunning && generatedIndex_ < generatedBlocks_.size()) {
    ExecuteGeneratedEntry(motion);
    return false;
  }
  if (state_.Flags.CycleRepeatRunning && cycleIndex_ < cycleBlocks_.size()) {
    ExecuteCycleEntry(motion);
    return false;
  }
  cycleEntriesLeft_ = 0;
  lastBlock_ = {ports_.Programs.ShownProgram(), CaretRow(), BlockSource::Editor};
  lookAheadAt_ = LookAheadAnchor{lastBlock_.program, lastBlock_.row};  // buffer strip
  if (trace_) trace_(lastBlock_, lines_.Line(lastBlock_.row));
  motion = executor_.ExecuteCurrentLine(true, lines_, CaretRow());
  return true;
}

bool RunController::ExecuteGenerated(BlockSource source, const std::string& text) {
  lastBlock_.source = source;
  if (trace_) trace_(lastBlock_, text);
  return executor_.ExecuteBlock(text, kExecutingPass);
}

void RunController::ExecuteGeneratedEntry(bool& motion) {
  motion = ExecuteGenerated(BlockSource::ReferenceReturn, generatedBlocks_[generatedIndex_]);
  ++generatedIndex_;
  if (generatedIndex_ >= generatedBlocks_.size()) state_.Flags.GeneratedListRunning = false;
}

void RunController::ExecuteCycleEntry(bool& motion) {
  cycleEntriesLeft_ = cycleBlocks_.size() - cycleIndex_;
  motion = ExecuteGenerated(BlockSource::CannedCycle, cycleBlocks_[cycleIndex_]);
  state_.MachiningTime += ports_.Ops.Options().KoteiWait() / 60;
  ++cycleIndex_;
  if (cycleIndex_ < cycleBlocks_.size() || state_.ProgramControlIs(kControlError)) return;
  // After the last block of the hole: the repeat block restores the cycle's
  // distance mode and positions the next hole.
  cycleEntriesLeft_ = 0;
  motion = ExecuteGenerated(BlockSource::CannedCycle, CycleRepeatBlock(state_, fields_));
  state_.Flags.CycleRepeatRunning = false;
  state_.Flags.ModalChanged = false;
}

void RunController::ExpandReferenceReturn(bool& motion) {
  std::vector<std::string> blocks = ReferenceReturnBlocks(state_, fields_);
  if (blocks.empty()) return;
  generatedBlocks_ = std::move(blocks);
  generatedIndex_ = 0;
  state_.ModalRecord[kOneShotG] = -1;
  state_.CurrentSnapshot() = state_.ModalRecord;
  state_.Flags.GeneratedListRunning = true;
  ExecuteGeneratedEntry(motion);
}

bool RunController::MoveTool(bool motion) {
  if (!motion) {
    // A block without motion leaves the tool where it is.
    SetWordsPoint(state_.WordTable, state_.EndPosMachine);
    SetWordsPoint(state_.MotionWords, state_.CurPosMachine);
    return true;
  }
  MoveContext context{state_,
                      fields_,
                      motionSettings_,
                      drawing_.LineColours.CuttingColour,
                      drawing_.Paths,
                      CycleListPosition{state_.Flags.CycleRepeatRunning, cycleEntriesLeft_},
                      currentRecord_,
                      drawing_.Motion};
  const MoveResult result = DispatchMove(context);
  if (!result.Done) {
    ShowMoveMessage(ports_.User, result);
    AdvanceCaret(-1);
    StopWith(RunEnd::MoveRefused);
    return false;
  }
  state_.CurPosMachine = WordsPoint(state_.MotionWords);
  state_.EndPosMachine = WordsPoint(state_.WordTable);
  return true;
}

bool RunController::RunCannedCycle() {
  if (RoundHalfEven(state_.ModalRecord[kCycleGroup]) == 80 || state_.Flags.CycleRepeatRunning) return true;
  if (state_.Flags.ModalChanged) {
    std::optional<std::vector<std::string>> blocks = ExpandCycle(state_, fields_, ports_.Ops.Options(), *this);
    if (!blocks) {
      StopWith(RunEnd::Error);
      return false;
    }
    cycleBlocks_ = std::move(*blocks);
  }
  Real& count = state_.CycleParams[Letter('L')];
  // A cycle without blocks (milling G77 to G79) has nothing to repeat.
  if (RoundHalfEven(count) > 0 && !cycleBlocks_.empty()) {
    count -= 1;
    cycleIndex_ = 0;
    state_.Flags.CycleRepeatRunning = true;
  } else {
    count = 0;
    state_.Flags.CycleRepeatRunning = false;
  }
  state_.CycleParamVacant[Letter('L')] = count == 0;
  return true;
}

void RunController::RunModalCall(bool motion) {
  if (!motion) return;
  if (const std::optional<std::string> call = TakeModalCall(state_)) ExecuteGenerated(BlockSource::ModalCall, *call);
}

bool RunController::ListActive() const {
  return state_.Flags.GeneratedListRunning || state_.Flags.CycleRepeatRunning;
}

void RunController::AdvanceCaret(std::int64_t jumpRow) {
  const bool cycleEntriesLeft = state_.Flags.CycleRepeatRunning && cycleIndex_ < cycleBlocks_.size();
  if (state_.Flags.GeneratedListRunning || cycleEntriesLeft) return;
  SetCaretRow(jumpRow >= 0 ? jumpRow : static_cast<std::int64_t>(CaretRow()) + 1);
}

void RunController::CheckRunToTarget() {
  const bool ended = state_.ProgramControlIs(kControlError) || state_.ProgramControlIs(kControlEnd) ||
                     state_.ProgramControlIs(kControlEndRewind);
  if (ended || ListActive() || targetProgram_ < 0) return;
  const auto shown = static_cast<long>(ports_.Programs.ShownProgram());
  const bool atTargetRow = (shown == targetProgram_ || shown == targetProgram_ - 10000) && targetRow_ >= 0 &&
                           targetRow_ == static_cast<long>(CaretRow());
  const bool backAtStepDepth = targetProgram_ > 9999 && state_.CallDepth() <= stepDepth_;
  if (atTargetRow || backAtStepDepth) state_.SetProgramControlCode(kControlTargetReached);
}

void RunController::ActOnControlCode(bool wasActive) {
  const bool targetSet = targetProgram_ >= 0;
  const std::int32_t code = RoundToInt32(state_.ProgramControlCode()).value_or(kControlNone);
  switch (code) {
    case kControlStop:
      if (!switches_.ResultMode && !targetSet) return StopWith(RunEnd::ProgramStop);
      break;
    case kControlOptionalStop:
      if (switches_.OpStop && !switches_.ResultMode && !targetSet) return StopWith(RunEnd::ProgramStop);
      break;
    case kControlEnd:
    case kControlEndRewind:
      return EndOfProgramReset();
    case kControlError:
      SetCaretRow(static_cast<std::int64_t>(CaretRow()) - 1);
      if (blockCounter_ > 1) --blockCounter_;
      return StopWith(RunEnd::Error);
    case kControlTargetReached:
      ports_.View.SetHighlightRepaint(true);
      ScrollCaretToSecondRow();
      StopWith(RunEnd::TargetReached);
      break;
    case kControlMacroStop:
      SetCaretRow(static_cast<std::int64_t>(CaretRow()) - 1);
      return StopWith(RunEnd::MacroStop);
    default:
      break;
  }
  if (!DisplaySuppressedNow()) {
    // A return froze the editor over the switch of program; it follows the
    // run again before the next block is shown.
    ports_.View.SetEditorFrozen(false);
    ScrollCaretToSecondRow();
  }
  runActive_ = continuousRun_ ? wasActive : state_.Flags.DisplaySuppressed;
  if (!continuousRun_ && !runActive_ && lastEnd_ == RunEnd::None) lastEnd_ = RunEnd::StepDone;
  ports_.View.SetEditorEnabled(!runActive_);
  state_.SetProgramControlCode(kControlNone);
  ClearBlockWords(true);
  ports_.View.RefreshWatch();
}

void RunController::ClearBlockWords(bool repeatCountToo) {
  for (const std::size_t letter : {Letter('I'), Letter('J'), Letter('K'), Letter('P'), Letter('R')}) {
    state_.WordTable[letter] = 0;
  }
  if (repeatCountToo) state_.WordTable[Letter('L')] = 0;
}

}  // namespace osmet
