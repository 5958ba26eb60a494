#pragma once
// --dxf of `osmet run` and `osmet plot`: the DXF export of a drawing, written
// as the drawing data save command writes it, with the header "DXF.HED" of
// the program folder.

#include <string>

#include "base/ui.h"
#include "options/options_block.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet::cli {

// The value of --dxf: a file name ending in ".dxf" (in any case); UsageError
// otherwise.
std::string DxfFileArgument(const std::string& value);

// Writes the DXF of the store, its first entity starting at `origin`; the
// lathe view writes the lathe layout. Without a header file the save
// command's message goes to the Ui and no file is written (false). Raises
// IoError.
bool WriteDxfExport(const std::string& path, PathStore& store, DrawingExtents& extents, const PathRecord& origin,
                    ViewKind view, const OptionsBlock& options, Ui& ui);

}  // namespace osmet::cli
