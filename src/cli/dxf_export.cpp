/*
 * Checks the --dxf file name and writes a drawing's DXF export through the drawing file save, with
 * the lathe layout, motion tolerances and colours all taken from the view and the options block.
 */
#include "cli/dxf_export.h"

#include "base/program_folder.h"
#include "cli/cli.h"
#include "sim/drawing_files.h"
#include "sim/motion_tolerances.h"

namespace osmet::cli {

std::string DxfFileArgument(const std::string& value) {
  if (DrawingFileTypeOf(value) != DrawingFileType::Dxf) throw UsageError("--dxf takes a .dxf file name");
  return value;
}

bool WriteDxfExport(const std::string& path, PathStore& store, DrawingExtents& extents, const PathRecord& origin,
                    ViewKind view, const OptionsBlock& options, Ui& ui) {
  const DxfSettings settings{view == ViewKind::Lathe, MotionTolerances::FromOptions(options),
                             DxfColours::FromOptions(options)};
  // The colour index is passed by reference into the drawing data, so it must be a named local
  // that outlives the save call.
  int colourIndex = 0;  // a fresh drawing: no save before this one
  const DrawingData drawing{store, extents, origin, colourIndex};
  return SaveDrawingFile(path, drawing, settings, ProgramFolder(), ui);
}

}  // namespace osmet::cli
