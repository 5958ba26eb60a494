#pragma once
// The DXF export of the drawing: the bytes of the header file "DXF.HED" (the
// user's own, ending with the opening of the ENTITIES section), one LINE or
// ARC entity per move of the path store, and the closing
// "  0\r\nENDSEC\r\n  0\r\nEOF\r\n". Text with CR LF line ends, every entity
// on layer "0", numbers with at most eight decimals ("10." for ten).
//
// Lines: a rapid is colour 7 and linetype HIDDEN, a cut takes the DXF colour
// index and CONTINUOUS. Milling views write X, Y, Z; the lathe view Z, X / 2
// (the radius) and Y, as it is drawn.
//
// Arcs: the centre, the radius and the start and end angles come from the
// arc geometry the drawing uses, so the exported arc is the drawn one. Each
// plane is written in its object coordinate system (extrusion direction
// 210/220/230): G17 (0, 0, 1) with centre (X, Y); G18 (0, -1, 0) with centre
// (X, Z); G19 (-1, 0, 0) with centre (-Y, Z); the lathe view (0, 0, 1) with
// centre (Z, X / 2). A DXF arc always runs counter-clockwise about its
// extrusion direction from the start angle to the end angle. A helix is
// written flat at the height of its start point.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "options/options_block.h"
#include "sim/motion_tolerances.h"
#include "sim/path_record.h"
#include "sim/path_store.h"

namespace osmet {

// The trailer written after the last entity.
inline constexpr std::string_view kDxfTrailer = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";

// The colours that name a DXF colour index: the six cutting colours give 1
// to 6, the rapid colour 7.
struct DxfColours {
  std::array<Colour, 6> Cut{};
  Colour Rapid = 0;

  static DxfColours FromOptions(const OptionsBlock& options);
};

// The DXF colour index after a record of this colour: 1..6 for the cutting
// colours, 7 for the rapid colour (compared in that order, the first match
// wins); any other colour keeps `index`. The drawing keeps the index
// between records and between saves, starting from 0.
int NextDxfColourIndex(int index, Colour colour, const DxfColours& colours);

struct DxfSettings {
  bool Lathe = false;  // the lathe view is shown
  MotionTolerances Tolerances;
  DxfColours Colours;
};

// The entity of `record` drawn from the end point of `previous`: LINE for a
// rapid or a cut, ARC for an arc; empty for a tool circle, another kind, or
// an arc without radius (or in no known plane). `colourIndex` is the index
// after this record.
std::string DxfEntity(const PathRecord& previous, const PathRecord& record, int colourIndex,
                      const DxfSettings& settings);

// Writes the DXF file atomically: `header`, the entities of every record of
// the store starting from the redraw origin, the trailer. The buffer of the
// store is written to its file first. `colourIndex` follows every record.
// Raises IoError.
void WriteDxfFile(const std::string& path, std::string_view header, PathStore& store, const PathRecord& redrawOrigin,
                  const DxfSettings& settings, int& colourIndex);

}  // namespace osmet
