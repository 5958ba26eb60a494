/*
 * Keeps two NC programs in memory, one string buffer per PathKind. Each buffer starts with the
 * header from Header and grows one line at a time, each line ending in CR LF. OutputBlock builds
 * one line per executed block with BuildPathLine and sends it to the switched-on paths, choosing
 * per path what text the DNC path gets. FileText adds the closing tape mark only to the copy it
 * returns, so the buffers never contain it. Save writes the chosen buffers into the folder given
 * to SetFolder, which PathOutputFolder picks.
 */
#include "run/path_output.h"

#include <filesystem>

#include "base/atomic_file.h"
#include "base/cp932.h"
#include "base/program_folder.h"
#include "run/path_line.h"

namespace osmet {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTapeMark = "%";

// Example: letter 'O' with Second() false gives "%", CR LF, "O0001", CR LF; the '/' is added only
// when Second() is true.
std::string Header(ProgramDialect dialect) {
  std::string header(kTapeMark);
  header += kLineEnd;
  header += dialect.letter;
  header += "0001";
  if (dialect.Second()) header += '/';
  header += kLineEnd;
  return header;
}

// The block as the buffer display shows it: its tokens, blank-separated.
std::string BlockText(const std::vector<std::string>& tokens) {
  std::string text;
  for (const std::string& token : tokens) {
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

}  // namespace

// Seeding both buffers here means Append always has a header in front of it, even before the first
// Rewind.
PathOutput::PathOutput() { Reset(ProgramDialect{}); }

void PathOutput::Reset(ProgramDialect dialect) {
  const std::string header = Header(dialect);
  for (std::string& buffer : buffers_) buffer = header;
}

void PathOutput::Append(PathKind which, std::string_view lineSjis) {
  std::string& buffer = buffers_[Index(which)];
  buffer += lineSjis;
  buffer += kLineEnd;
}

void PathOutput::AppendLine(PathOutputTargets targets, std::string_view lineSjis) {
  if (targets.straightPath) Append(PathKind::Straight, lineSjis);
  if (targets.dncPath) Append(PathKind::Dnc, lineSjis);
}

// Nothing is built when no path is switched on. An empty line from BuildPathLine adds nothing to
// either buffer.
void PathOutput::OutputBlock(const ExecutedBlock& block, const PathBlockContext& context, PathOutputTargets active) {
  if (!active.Any()) return;
  const TOsmetOp& ops = context.Ops;
  const std::string line = BuildPathLine(PathLineInput{context.State, context.Fields, context.Offsets, ops.Options(),
                                                       ops.DecimalTolerance(), block.motionPresent});
  // Read from the state after the block, so a block that starts a special call already counts as
  // inside it.
  const bool inSpecialCall = context.State.CallSpecialFlag;
  if (!line.empty()) {
    if (active.straightPath) Append(PathKind::Straight, line);
    if (active.dncPath && !inSpecialCall) {
      // The text of ops.LastBlock() is used only when DNCPutType is set and a replacement took
      // place for this block; otherwise both paths get the same line.
      const bool asWritten = ops.Options().DNCPutType() && ops.ReplacementHappened();
      Append(PathKind::Dnc, asWritten ? std::string_view(ops.LastBlock()) : std::string_view(line));
    }
  }
  // The call block itself goes to the DNC path, whatever words it showed.
  if (block.startsSpecialCall && inSpecialCall && active.dncPath) Append(PathKind::Dnc, BlockText(block.tokens));
}

std::string PathOutput::FileText(PathKind which) const {
  std::string text = Buffer(which);
  text += kTapeMark;
  text += kLineEnd;
  return text;
}

std::string PathOutput::FilePath(PathKind which) const {
  return JoinPath(folder_, which == PathKind::Straight ? kStraightPathFileName : kDncPathFileName);
}

PathOutputTargets PathOutput::Save(PathOutputTargets targets) const {
  if (targets.straightPath) WriteFileAtomic(FilePath(PathKind::Straight), FileText(PathKind::Straight));
  if (targets.dncPath) WriteFileAtomic(FilePath(PathKind::Dnc), FileText(PathKind::Dnc));
  return targets;
}

std::string PathOutputFolder(const OptionsBlock& options, const std::string& documentPath,
                             const std::string& programFolder) {
  namespace fs = std::filesystem;
  const std::string chosen = cp932::ToUtf8(options.STPDir());
  std::error_code error;
  // The error_code overload makes a bad or unreachable STPDir return false instead of throwing. An
  // empty option skips the check entirely.
  if (!chosen.empty() && fs::is_directory(chosen, error)) return chosen;
  if (!documentPath.empty()) {
    const fs::path parent = fs::path(documentPath).parent_path();
    // A bare file name has an empty parent, which becomes "." (the current folder).
    return parent.empty() ? std::string(".") : parent.string();
  }
  return programFolder;
}

std::optional<MsgId> PathsWrittenMessage(PathOutputTargets written) {
  // Both paths are tested first, so a single message covers a save of both.
  if (written.straightPath && written.dncPath) return MsgId::BothPathsWritten;
  if (written.straightPath) return MsgId::StraightPathWritten;
  if (written.dncPath) return MsgId::DncPathWritten;
  return std::nullopt;
}

}  // namespace osmet
