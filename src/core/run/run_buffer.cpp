// The buffer strip of a run: the block executed last, the block that
// executes next (the caret row) and the one after it, from the look-ahead
// records, sent to the view while option ShowBuffer is set.
#include <string>
#include <utility>

#include "run/run_controller.h"

namespace osmet {

void RunController::RefreshBuffer() { UpdateBuffer(true); }

void RunController::UpdateBuffer(bool retake) {
  const OptionsBlock& options = ports_.Ops.Options();
  if (!options.ShowBuffer()) return;
  const std::size_t next = CaretRow();
  const BufferSource source{lookAhead_,           blockCounter_, next, ports_.Editor.LineCount(),
                            DisplaysSuppressed(), ListActive()};
  std::vector<BufferLine> lines = BufferLines(source, options);
  // The records start at the row before the next block (at row 0 itself
  // when it comes next). A jump, a call, a return or a stop that stepped the
  // caret back left them elsewhere: they are taken again.
  const LookAheadAnchor wanted{ports_.Programs.ShownProgram(), next > 0 ? next - 1 : 0};
  if (!lines.empty() && (retake || lookAheadAt_ != wanted)) {
    // Record 0 stays the block executed last unless that block is the next
    // one again (a stop stepped back onto it): then it shows the row before.
    const bool keepExecuted = next > 0 && lookAheadAt_ && *lookAheadAt_ != LookAheadAnchor{wanted.program, next};
    std::string executed = lookAhead_[0].DisplayText;
    executor_.ExecuteCurrentLine(false, lines_, wanted.row);
    if (keepExecuted) lookAhead_[0].DisplayText = std::move(executed);
    lookAheadAt_ = wanted;
    lines = BufferLines(source, options);
  }
  ports_.View.ShowBufferLines(lines);
}

}  // namespace osmet
