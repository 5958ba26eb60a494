#pragma once
// Runs the rows of a program through ExecuteCurrentLine as the run loop
// steps a program: after a block the row in fields.JumpRow executes next
// when a jump set it, otherwise the following row. The run stops after
// M02, M30 or an error (ProgramControlCode -4), past the last row, or when
// the step limit is used up (a loop that never ends).
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp932.h"
#include "block_runner.h"
#include "interp/program_lines.h"

namespace osmet::test {

// A program from UTF-8 rows.
inline ProgramLineList ProgramOf(std::initializer_list<std::string_view> rowsUtf8) {
  std::vector<std::string> rows;
  for (std::string_view row : rowsUtf8) rows.push_back(cp932::FromUtf8(row));
  return ProgramLineList(std::move(rows));
}

struct ProgramTrace {
  std::vector<std::size_t> rows;  // the rows executed, in order
  bool stepLimitReached = false;
};

inline ProgramTrace RunProgram(BlockRunner& runner, const ProgramLines& lines, std::size_t stepLimit = 200) {
  ProgramTrace trace;
  std::int64_t row = 0;
  while (row >= 0 && static_cast<std::size_t>(row) < lines.LineCount()) {
    if (trace.rows.size() == stepLimit) {
      trace.stepLimitReached = true;
      break;
    }
    const auto current = static_cast<std::size_t>(row);
    trace.rows.push_back(current);
    runner.executor.ExecuteCurrentLine(true, lines, current);
    FinishBlock(runner.state);
    const MachineState& state = runner.state;
    if (state.ProgramControlIs(kControlEnd) || state.ProgramControlIs(kControlEndRewind) ||
        state.ProgramControlIs(kControlError)) {
      break;
    }
    row = runner.fields.JumpRow >= 0 ? runner.fields.JumpRow : row + 1;
  }
  return trace;
}

}  // namespace osmet::test
