// The commands of run control (Rewind, Run, Trace, Step, Run to cursor,
// Stop), the pacing of a continuous run, and the stops and the end of the
// program.
#include <cstddef>
#include <cstdint>

#include "base/errors.h"
#include "base/messages.h"
#include "base/numbers.h"
#include "interp/call_stack.h"
#include "interp/state_lifecycle.h"
#include "doc/program_line.h"
#include "sim/colours_line.h"
#include "run/run_controller.h"

namespace osmet {
namespace {

// The tool's start point: the reference point chosen by DrawOriginRpt
// (0 G28, 1 to 3 G30 P2 to P4), machine coordinates.
Vec3 StartPoint(const OptionsBlock& options) {
  switch (options.DrawOriginRpt()) {
    case 1:
      return {options.G30_P2_X(), options.G30_P2_Y(), options.G30_P2_Z()};
    case 2:
      return {options.G30_P3_X(), options.G30_P3_Y(), options.G30_P3_Z()};
    case 3:
      return {options.G30_P4_X(), options.G30_P4_Y(), options.G30_P4_Z()};
    // Any value of DrawOriginRpt other than 1 to 3 falls back to the G28 point.
    default:
      return {options.G28_X(), options.G28_Y(), options.G28_Z()};
  }
}

}  // namespace

bool RunController::Rewind(RewindKind kind) { return RewindFor(kind, true); }

bool RunController::RewindFor(RewindKind kind, bool executingLineMode) {
  const OptionsBlock& options = ports_.Ops.Options();
  // With RpmMax not set (zero or less), nothing is reset and the warning is the only effect.
  if (options.RpmMax() <= 0) {
    ports_.User.ShowMessage(MessageKind::Warning, MessageText(MsgId::RpmMaxNotSet), MessageButtons::Ok);
    return false;
  }
  continuousRun_ = false;
  if (!ports_.Programs.CommitShownProgram()) return false;
  if (kind == RewindKind::ShownProgram) {
    const std::size_t shown = ports_.Programs.ShownProgram();
    ports_.Programs.SetDrawingProgram(static_cast<long>(shown));
    return RewindTo(shown, executingLineMode);
  }
  // A negative drawing program, meaning none has been chosen, rewinds program 0.
  const long drawing = ports_.Programs.DrawingProgram();
  return RewindTo(drawing >= 0 ? static_cast<std::size_t>(drawing) : 0, executingLineMode);
}

bool RunController::RewindTo(std::size_t program, bool executingLineMode) {
  const OptionsBlock& options = ports_.Ops.Options();
  // The buffers and the extents report are reset before ShowProgram, so a failed show still leaves
  // them cleared.
  pathOutput_.Reset(ProgramDialect::FromOptions(options));
  drawing_.Extents.ResetReport();
  if (!ports_.Programs.ShowProgram(program)) return false;

  RewindSettings settings;
  settings.milling = drawing_.View.MillingMode();
  settings.referencePoint = StartPoint(options);
  settings.programNumber = ports_.Programs.ProgramNumber(program);
  settings.rpmMax = options.RpmMax();
  // Options are copied into motionSettings_ and fields_ first, so osmet::Rewind receives the
  // current decimals and special codes.
  ApplyOptions();
  osmet::Rewind(state_, fields_, settings);
  // Run flags are cleared after osmet::Rewind, which drops any flag left over from an earlier run.
  state_.Flags = RunFlags{};
  state_.ProgramIndex = static_cast<std::int32_t>(program);
  fields_.LibraryLoaded = ports_.Programs.LibraryLoaded();
  // Pending generated and canned-cycle blocks from an earlier run are dropped.
  generatedBlocks_.clear();
  generatedIndex_ = 0;
  cycleBlocks_.clear();
  cycleIndex_ = 0;
  cycleEntriesLeft_ = 0;

  if (executingLineMode) ports_.Editor.SetExecutingLineMode(true);
  SetCaretRow(0);
  blockCounter_ = 1;
  stepsExecuted_ = 0;
  nextBlockProgram_ = program;
  nextBlockRow_ = 0;
  lastEnd_ = RunEnd::None;
  blockLimitReached_ = false;
  ClearTarget();

  // The start record is built from the state after the rewind, so the first path segment begins at
  // the reference point.
  currentRecord_ = StartRecord();
  drawing_.RedrawOrigin = currentRecord_;
  drawing_.Paths.Append(currentRecord_);
  ports_.View.DrawingRewound(currentRecord_);
  SetCommandsForCaret();
  // The look-ahead records are taken from row 0, as UpdateBuffer does when its records sit
  // elsewhere.
  executor_.ExecuteCurrentLine(false, lines_, 0);
  ports_.View.RefreshDisplays();
  UpdateBuffer();  // buffer strip
  ports_.View.RefreshMonitor();
  return true;
}

PathRecord RunController::StartRecord() const {
  PathRecord record;
  // A modal value that cannot be rounded to an int32 falls back to 0 for the motion and 17 for the
  // plane.
  record.Kind = RoundToInt32(state_.ModalRecord[kMotionGroup]).value_or(0);
  record.Plane = RoundToInt32(state_.ModalRecord[kPlaneGroup]).value_or(17);
  record.X = state_.CurPosMachine.x;
  record.Y = state_.CurPosMachine.y;
  record.Z = state_.CurPosMachine.z;
  record.Colour = ports_.Ops.Options().Color_BackGround();
  return record;
}

void RunController::ApplyOptions() {
  const OptionsBlock& options = ports_.Ops.Options();
  motionSettings_ = MotionSettings::FromOptions(options);
  fields_.Decimals = options.NCDecimal();
  CopySpecialCodes(fields_, options);
  waitInterval_ = WaitInterval();
  drawing_.LineColours.CuttingColour = LineColour(options, drawing_.LineColours.LineColourIndex);
}

void RunController::SetDrawSpeed(DrawSpeed speed) {
  speed_ = speed;
  waitInterval_ = WaitInterval();
}

void RunController::Run() {
  lastEnd_ = RunEnd::None;
  continuousRun_ = true;
  StartRun();
}

void RunController::RunFromTop() {
  if (RewindFor(RewindKind::DrawingProgram, false)) Run();
}

void RunController::Trace() {
  if (inStep_) return;
  lastEnd_ = RunEnd::None;
  continuousRun_ = false;
  BlockStep();
}

void RunController::StepOver() {
  // The current call depth is remembered, and the target is the row after the caret.
  stepDepth_ = state_.CallDepth();
  targetProgram_ = static_cast<long>(ports_.Programs.ShownProgram()) + 10000;
  targetRow_ = static_cast<long>(CaretRow()) + 1;
  state_.Flags.RunToTargetMode = true;
  Run();
}

void RunController::RunToCursor() {
  RunToTarget(static_cast<long>(ports_.Programs.ShownProgram()), static_cast<long>(CaretRow()));
}

void RunController::RunFromTopToCursor() {
  // Program and row are read before RewindFor, which shows the drawing program and moves the caret
  // to row 0.
  const long program = static_cast<long>(ports_.Programs.ShownProgram());
  const long row = static_cast<long>(CaretRow());
  if (RewindFor(RewindKind::DrawingProgram, false)) RunToTarget(program, row);
}

void RunController::RunToTarget(long program, long row) {
  targetProgram_ = program;
  targetRow_ = row;
  state_.Flags.RunToTargetMode = true;
  // The run goes on where it stopped, even when another program is shown.
  if (nextBlockProgram_ != ports_.Programs.ShownProgram()) ports_.Programs.ShowProgram(nextBlockProgram_);
  SetCaretRow(static_cast<std::int64_t>(nextBlockRow_));
  Run();
}

void RunController::Stop() { StopWith(RunEnd::UserStop); }

void RunController::StartRun() {
  runActive_ = true;
  ports_.View.SetEditorEnabled(false);
}

bool RunController::IdlePass() {
  if (!runActive_ || inStep_) return false;
  // Example: result mode off with waitInterval_ 5 clears runActive_ and starts the timer, so this
  // call returns false after one block. The next block runs only once WaitTimerFired sets
  // runActive_ again. With an interval of 0 or 1, each idle pass runs a block and keeps going.
  if (!switches_.ResultMode && waitInterval_ > 1) {
    // A paced run: this block now, the next one when the timer fires.
    runActive_ = false;
    ports_.View.StartWaitTimer(waitInterval_);
  }
  BlockStep();
  return runActive_;
}

void RunController::WaitTimerFired() {
  ports_.View.StopWaitTimer();
  // A tick changes nothing unless the run is continuous or display is suppressed.
  if (!continuousRun_ && !state_.Flags.DisplaySuppressed) return;
  // Esc held at the tick pauses the run.
  if (!ports_.Keys.EscDown()) runActive_ = true;
}

void RunController::RunHeadless(std::uint64_t maxBlocks) {
  std::uint64_t steps = 0;
  while (runActive_) {
    // A maxBlocks of 0 stops before any block runs. Reaching the limit is recorded in
    // blockLimitReached_, and the run ends as UserStop.
    if (steps == maxBlocks) {
      blockLimitReached_ = true;
      StopWith(RunEnd::UserStop);
      return;
    }
    BlockStep();
    ++steps;
  }
}

void RunController::StopWith(RunEnd end) {
  // Any end clears the target, the control code and the block words. It then hands the editor back
  // and refreshes the displays and the buffer strip.
  lastEnd_ = end;
  state_.Flags.RunToTargetMode = false;
  ClearTarget();
  fields_.ArcWordsSeen = false;
  state_.SetProgramControlCode(kControlNone);
  ClearBlockWords(false);
  continuousRun_ = false;
  ports_.View.SetHighlightRepaint(true);
  state_.Flags.DisplaySuppressed = false;
  ports_.View.SetEditorFrozen(false);
  runActive_ = false;
  ports_.View.StopWaitTimer();
  ports_.View.SetEditorEnabled(true);
  SetCommandsForCaret();
  ports_.View.RefreshDisplays();
  UpdateBuffer();  // buffer strip
  ports_.View.RefreshMonitor();
  ScrollCaretToSecondRow();
  ports_.Editor.SetExecutingLineMode(true);
}

void RunController::EndOfProgramReset() {
  // The files are written before StopWith. Because a failed write returns no targets, its error
  // box is followed by the RunFinished message.
  const PathOutputTargets written = WritePathFiles(ActivePathOutputs());
  StopWith(RunEnd::EndOfProgram);
  ports_.Editor.SetExecutingLineMode(false);
  ports_.Editor.SetTopRow(0);
  SetCaretRow(0);
  runCommandsEnabled_ = false;
  ports_.View.SetRunCommandsEnabled(false);
  blockCounter_ = 1;
  nextBlockRow_ = 0;
  executor_.ExecuteCurrentLine(false, lines_, 0);
  ports_.View.RefreshDisplays();
  UpdateBuffer();  // buffer strip
  const MsgId message = PathsWrittenMessage(written).value_or(MsgId::RunFinished);
  ports_.User.ShowMessage(MessageKind::Information, MessageText(message), MessageButtons::Ok);
}

void RunController::SavePathOutputs(PathOutputTargets which) {
  const PathOutputTargets switchedOn = ActivePathOutputs();
  // A path is saved only when it is both asked for and switched on.
  const PathOutputTargets written =
      WritePathFiles({which.straightPath && switchedOn.straightPath, which.dncPath && switchedOn.dncPath});
  if (const std::optional<MsgId> message = PathsWrittenMessage(written)) {
    ports_.User.ShowMessage(MessageKind::Information, MessageText(*message), MessageButtons::Ok);
  }
}

PathOutputTargets RunController::WritePathFiles(PathOutputTargets targets) {
  // With no targets, Save is not called and no file is touched.
  if (!targets.Any()) return {};
  try {
    return pathOutput_.Save(targets);
  } catch (const IoError& error) {
    ports_.User.ShowMessage(MessageKind::Error, error.what(), MessageButtons::Ok);
    return {};
  }
}

void RunController::SetCommandsForCaret() {
  // CaretRow returns the line count when the caret is parked past the end, so the run commands are
  // disabled there.
  runCommandsEnabled_ = CaretRow() < ports_.Editor.LineCount();
  ports_.View.SetRunCommandsEnabled(runCommandsEnabled_);
}

void RunController::ClearTarget() {
  targetProgram_ = -1;
  targetRow_ = -1;
}

std::size_t RunController::CaretRow() const {
  const std::size_t row = ports_.Editor.Caret().row;
  // Parked on the last row after stepping past it (and not moved since).
  if (pastEndAt_ && *pastEndAt_ == row) return ports_.Editor.LineCount();
  return row;
}

void RunController::SetCaretRow(std::int64_t row) {
  // The caret never leaves the program. One row past its last line the run
  // parks the caret on the last line and remembers that it is past it, so
  // the next step stops the run there.
  const auto lineCount = static_cast<std::int64_t>(ports_.Editor.LineCount());
  // The parked mark is cleared first, so any move within the program forgets it.
  pastEndAt_.reset();
  // Example: with 10 lines, row 10 puts the caret on row 9 and stores 9, and CaretRow then reports
  // 10. With no lines, row -1 is clamped to 0.
  if (row >= lineCount) {
    row = lineCount - 1;
    pastEndAt_ = static_cast<std::size_t>(row < 0 ? 0 : row);
  }
  if (row < 0) row = 0;
  ports_.Editor.SetCaret({static_cast<std::size_t>(row), 0});
}

}  // namespace osmet
