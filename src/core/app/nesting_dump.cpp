/*
 * Turns the interpreter's five nesting counters into "key=value" lines and rewrites an existing
 * dump file with them. NestingDumpPath derives the dump file's name from the parameter file.
 * WriteNestingDump writes only when that file already exists, and builds its text from the counter
 * table.
 */
#include "app/nesting_dump.h"

#include <cstdint>
#include <string_view>

#include "base/atomic_file.h"
#include "base/program_folder.h"
#include "options/value_text.h"

namespace osmet {
namespace {

struct NestingCounter {
  std::string_view key;
  // A member pointer into MachineState, read as state.*value, so that one loop can print every
  // counter.
  std::int32_t MachineState::*value;
};

// The order of these rows is the order of the lines in the dump.
constexpr NestingCounter kCounters[] = {
    {"GCodeMacro", &MachineState::CallPendingDepth}, {"BakGCodeMacro", &MachineState::CallPendingDepthCopy},
    {"Sublevel", &MachineState::SubprogramDepth},    {"Macrolevel", &MachineState::MacroLevel},
    {"G66Level", &MachineState::ModalCallLevel},
};

constexpr std::string_view kDumpExtension = ".chk";
constexpr std::string_view kLineEnd = "\r\n";

std::string NestingDumpText(const MachineState& state) {
  std::string text;
  for (const NestingCounter& counter : kCounters) {
    text += counter.key;
    text += '=';
    text += IntegerText(state.*counter.value);
    text += kLineEnd;
  }
  return text;
}

}  // namespace

std::string NestingDumpPath(const std::string& parameterFile) {
  const std::size_t slash = parameterFile.rfind('/');
  // For example, "/opt/x/OsmetWin.prm" has its slash at 6, so nameStart is 7, the folder is
  // "/opt/x/" and the name becomes "OsmetWin.chk". Without a slash, the folder is empty and the
  // whole text is the name.
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::string_view folder = std::string_view(parameterFile).substr(0, nameStart);
  std::string name = parameterFile.substr(nameStart);
  // The dot is searched only in the name, so a dot in a folder name is never cut. A name without a
  // dot simply gets ".chk" appended.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  name += kDumpExtension;
  return FindFixedFile(folder, name);
}

bool WriteNestingDump(const std::string& path, const MachineState& state) {
  // The file's existence is the user's request for a dump, so a missing file is not created.
  if (!FileExists(path)) return false;
  WriteFileAtomic(path, NestingDumpText(state));
  return true;
}

}  // namespace osmet
