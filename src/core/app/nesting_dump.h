#pragma once
// The dump of the interpreter's nesting counters for checking a run from
// outside: when the file named like the parameter file with the extension
// ".chk" exists (normally OsmetWin.chk in the program folder), the
// alphanumeric key of a Japanese keyboard rewrites it with five lines
//
//   GCodeMacro=<pending call depth>
//   BakGCodeMacro=<its copy>
//   Sublevel=<subprogram depth>
//   Macrolevel=<macro level>
//   G66Level=<modal-call level>
//
// each ended by CR LF. Without the file nothing is written: the user asks
// for the dump by creating it.

#include <string>

#include "interp/machine_state.h"

namespace osmet {

// The dump file of a parameter file: its name with the extension ".chk", in
// its folder (an existing file is found without regard to letter case).
std::string NestingDumpPath(const std::string& parameterFile);

// Rewrites the file at `path` (atomically) when it exists; false, and nothing
// written, when it does not. A failure to write raises IoError.
bool WriteNestingDump(const std::string& path, const MachineState& state);

}  // namespace osmet
