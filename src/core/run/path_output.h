#pragma once
// The straight path ("ｽﾄﾚｰﾄﾊﾟｽ.DNC") and the DNC path ("DNCﾊﾟｽ.DNC"): two NC
// programs collected while a program runs — the executed blocks rewritten as
// plain blocks (path_line.h) — and written on command or at the end of the
// program.
//
// Each buffer holds "%", the program line ("O0001", or "L0001/" with the
// letter L) and the lines of the run, each ending in CR LF. The closing "%"
// is never kept in the buffer: a file is the buffer followed by "%", so a
// run that goes on after a save and is saved again has one "%", at the end.
//
// The DNC path takes the same lines, except: with DNCPutType the block as
// written before the replace-post substitution when one changed it; a block
// that calls a macro through a special code whose entry flag is set appears
// as the call block itself, and the blocks of that call reach the straight
// path only.
//
// Run control owns one PathOutput: Reset at Rewind, OutputBlock from the
// interpreter's OutputBlockPath, AppendLine from WritePathLine (the G10
// lines of offset assignments), Save for the save commands and at the end
// of the program.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/messages.h"
#include "doc/program_line.h"
#include "interp/interp_host.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "options/osmet_op.h"

namespace osmet {

enum class PathKind : std::size_t { Straight = 0, Dnc = 1 };

// The file names, UTF-8 on disk.
inline constexpr std::string_view kStraightPathFileName = "ｽﾄﾚｰﾄﾊﾟｽ.DNC";
inline constexpr std::string_view kDncPathFileName = "DNCﾊﾟｽ.DNC";

// What OutputBlock reads besides the block: the state after the block (its
// output marks are updated), the work offset table and the options with the
// replace-post substitution of the block.
struct PathBlockContext {
  MachineState& State;
  const RunFields& Fields;
  const PersistentStore& Offsets;
  const TOsmetOp& Ops;
};

class PathOutput {
 public:
  // Both buffers start with the header of the letter O.
  PathOutput();

  // Rewind: both buffers hold only their header.
  void Reset(ProgramDialect dialect);
  // One line (Shift-JIS, without line end) to the given paths.
  void AppendLine(PathOutputTargets targets, std::string_view lineSjis);
  // The executed block into the paths switched on (`active`).
  void OutputBlock(const ExecutedBlock& block, const PathBlockContext& context, PathOutputTargets active);

  const std::string& Buffer(PathKind which) const { return buffers_[Index(which)]; }
  // What the file of the path holds: the buffer and the closing "%".
  std::string FileText(PathKind which) const;

  // The folder of the two files (see PathOutputFolder).
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& Folder() const { return folder_; }
  std::string FilePath(PathKind which) const;

  // Writes the file of each path in `targets`, replacing it; the buffers are
  // kept. Returns `targets`. Raises IoError (a path written before the
  // failing one stays written).
  PathOutputTargets Save(PathOutputTargets targets) const;

 private:
  static std::size_t Index(PathKind which) { return static_cast<std::size_t>(which); }
  void Append(PathKind which, std::string_view lineSjis);

  std::array<std::string, 2> buffers_;
  std::string folder_;
};

// The folder of the path files: the option STPDir when it names an existing
// folder, else the folder of the document (its path in UTF-8; empty when no
// document is open), else `programFolder`.
std::string PathOutputFolder(const OptionsBlock& options, const std::string& documentPath,
                             const std::string& programFolder);

// The information shown after writing: "ｽﾄﾚｰﾄﾊﾟｽ.DNC\r\n\r\n 出力完了！",
// "DNCﾊﾟｽ.DNC\r\n\r\n 出力完了！" or both names; nullopt when none was written.
std::optional<MsgId> PathsWrittenMessage(PathOutputTargets written);

}  // namespace osmet
