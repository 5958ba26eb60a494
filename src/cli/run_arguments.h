#pragma once
// The arguments of `osmet run`:
//   [--prm FILE] [--set NAME=VALUE]... [--program N] [--lathe | --view xy|yz|xz|xyz|lathe]
//   [--dat FILE] [--skip] [--optional-stop] [--max-blocks N] [--vars LIST] [--path]
//   [--png FILE] [--size WxH] [--straight-path FILE] [--dnc-path FILE] [--plot FILE]
//   [--dxf FILE] [--] DOCUMENT
// The four files are written after the run: the straight path and the DNC
// path (a path is switched on for the run when its file is named), the path
// store as a plot file, and its DXF export (a ".dxf" name).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/cli.h"
#include "cli/run_variables.h"
#include "options/osmet_op.h"
#include "sim/view_state.h"

namespace osmet::cli {

inline constexpr std::uint64_t kDefaultMaxBlocks = 100'000'000;
inline constexpr int kDefaultAreaWidth = 800;
inline constexpr int kDefaultAreaHeight = 600;

struct RunArguments {
  std::string document;
  // The options of --prm (or the settings defaults) with every --set applied.
  TOsmetOp op;
  std::optional<std::int32_t> program;  // nothing: the first program of the list
  std::optional<ViewKind> view;         // nothing: the option BView
  std::string dataFile;                 // "OsmetWin.Dat" image; empty: none
  bool blockSkip = false;
  bool optionalStop = false;
  std::uint64_t maxBlocks = kDefaultMaxBlocks;
  std::vector<VariableRange> variables;
  bool pathRecords = false;
  bool trace = false;  // a line per block executed
  std::string picture;  // PNG file; empty: none
  // The files written after the run; empty: none.
  std::string straightPath;
  std::string dncPath;
  std::string plotFile;
  std::string dxfFile;
  // The drawing area, and the size of the picture.
  int width = kDefaultAreaWidth;
  int height = kDefaultAreaHeight;
};

// Raises UsageError for bad arguments, a missing parameter file or an
// option that --set does not know.
RunArguments ReadRunArguments(std::vector<std::string> args);

// The values of --view (xy, yz, xz, xyz, lathe) and --size ("WxH", each side
// 1..8192), shared with the other commands that draw; UsageError otherwise.
ViewKind ParseView(std::string_view name);
std::pair<int, int> ParseSize(std::string_view text);


}  // namespace osmet::cli
