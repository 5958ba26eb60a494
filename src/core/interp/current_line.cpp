// ExecuteCurrentLine: the current editor line executed (or, after a jump,
// only looked at) and the next two lines looked at for the buffer display.
#include <cstddef>

#include "base/numbers.h"
#include "interp/block_executor.h"

namespace osmet {
namespace {

// A look-ahead record starts from the motion state of the record before it.
void StartFrom(LookAheadInfo& record, const LookAheadInfo& previous) {
  record.MotionG = previous.MotionG;
  record.Plane = previous.Plane;
  record.Target = previous.Target;
  record.I = record.J = record.K = record.R = 0;
  record.ProgramIndex = previous.ProgramIndex;
  record.EditorLine = previous.EditorLine + 1;
}

}  // namespace

bool BlockExecutor::ExecuteCurrentLine(bool execute, const ProgramLines& lines, std::size_t row) {
  if (row >= lines.LineCount()) return false;
  LookAheadInfo& current = lookAhead_[kExecutingPass];
  LookAheadInfo& next = lookAhead_[1];
  bool motion = false;
  SetProgramPosition(&lines, row);
  if (execute) {
    for (LookAheadInfo& record : lookAhead_) record.SecondDisplayText = record.DisplayText;
    current.ProgramIndex = state_.ProgramIndex;
    current.EditorLine = static_cast<std::int32_t>(row) + 1;
    motion = ExecuteBlock(lines.Line(row), kExecutingPass);
    current.MotionPresent = motion;
    current.Plane = state_.ModalRecord.Code(kPlaneGroup).value_or(current.Plane);
  } else {
    next.I = next.J = next.K = next.R = 0;
    next.ProgramIndex = current.ProgramIndex;
    next.EditorLine = current.EditorLine;
    motion = ExecuteBlock(lines.Line(row), 1);
    next.MotionPresent = motion;
    current = next;
  }
  if (!ops_.Options().ShowBuffer()) return motion;
  for (std::size_t pass = 1; pass < kPassCount && row + pass < lines.LineCount(); ++pass) {
    StartFrom(lookAhead_[pass], lookAhead_[pass - 1]);
    lookAhead_[pass].MotionPresent = ExecuteBlock(lines.Line(row + pass), pass);
  }
  return motion;
}

}  // namespace osmet
