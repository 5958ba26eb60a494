#pragma once
// The marks drawn beside the path: the axes indicator in the lower left
// corner, the work origin mark, the stock outline and the plane mesh. Each
// keeps the canvas's pen, brush and pen position as they were.

#include <array>
#include <cstdint>

#include "base/real.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "options/options_block.h"
#include "sim/canvas.h"
#include "sim/view_state.h"

namespace osmet {

// What the work origin mark, the stock outline and the mesh are drawn from.
struct MarkSetting {
  // -1 none since Rewind, -2 selected but not yet shown, 1..6 = G54..G59.
  std::int32_t WorkCoordShown = -1;
  // The work offset table entry of that system (machine coordinates).
  Vec3 WorkOrigin;
  Vec3 G92Shift;
  bool StockDefined = false;
  std::array<float, 6> StockBox{};  // max X, Y, Z, then min X, Y, Z (work coordinates)
  // The factor of the printing picture's scale (1 on the screen).
  Real PrintFactor = 1;
};

// The marks of the current run: the work coordinate system shown, its
// entry of the work offset table, the G92 shift and the stock.
MarkSetting MarkSettingOf(const RunFields& fields, const MachineState& state, const PersistentStore& offsets);

// X, Y, Z of the work offset table entry of a system (0 when the system is
// outside the table).
Vec3 WorkOffsetEntry(const PersistentStore& store, std::int32_t system);

// The pixel of the work origin: the entry minus ViewCentre and G92Shift,
// times the scale (X halved in the lathe view), projected.
PixelPoint WorkOriginPixel(const ViewState& view, const MarkSetting& marks);

// The axes indicator: arms of 24 units with their letters at 32 units from
// the point (32, area height - 32), in the view's projection.
void DrawAxes(Canvas& canvas, const ViewState& view, Colour axisColour);
// The work origin mark: the same arms at the work origin; nothing before a
// work coordinate system was shown. On a picture the sizes follow the
// printing factor.
void DrawWorkOrigin(Canvas& canvas, const ViewState& view, const MarkSetting& marks, Colour workPointColour);
// The stock outline: top, bottom and the two X sides as closed polylines
// (milling views only).
void DrawStock(Canvas& canvas, const ViewState& view, const MarkSetting& marks, Colour workBoxColour);
// The plane mesh with its frame in the plane of the view (the XY plane in
// the 3-D view; nothing in the lathe view).
void DrawMesh(Canvas& canvas, const ViewState& view, const MarkSetting& marks, const OptionsBlock& options);

// The marks of a run, drawn on the drawing area once after each Rewind when
// the program first shows a work coordinate system: the stock outline
// (StockDefined and ShowBox), the mesh (ShowMesh), the work origin
// (ShowWorkPoint).
void DrawMarksOfRun(Canvas& canvas, const ViewState& view, const MarkSetting& marks, const OptionsBlock& options);

}  // namespace osmet
