#pragma once
// Redraw: rebuilds the picture of the drawing area from the path store —
// after a zoom, a pan, a rotation, a change of view, a resize — and RenderTo,
// the same picture drawn on a printing canvas. ClearDrawing empties the
// drawing.
//
// A replay never shows a message: a warning met on the way (an arc record
// without a radius, which stops the replay) is handed back once, as a value,
// for the caller to show after the picture is done (never from a paint
// handler).

#include <optional>

#include "base/messages.h"
#include "base/ui.h"
#include "options/options_block.h"
#include "sim/canvas.h"
#include "sim/motion_tolerances.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/render_marks.h"
#include "sim/tool_mark.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

// The drawing state the operations below work on.
struct DrawingScene {
  PathStore& Store;
  // Where a redraw starts: a copy of the start record taken at Rewind and of
  // the current record at Clear.
  PathRecord& RedrawOrigin;
  ViewState& View;
  DrawingExtents& Extents;
  ToolMark& Mark;
  const OptionsBlock& Options;
  MarkSetting Marks;
  MotionTolerances Tolerances;
  // The menu item "描画最適化(&Z)": arcs wholly outside the area are not
  // tessellated.
  bool DrawTuned = false;
};

struct ReplayOutcome {
  // False when an arc record stopped the replay.
  bool Completed = true;
  // The message to show once, after the picture is done: "Rデータがありません！"
  // for an arc record without a radius (a warning), or, for a record whose
  // plane is none of 17, 18, 19, "プログラムのバグのようです！" (an error).
  std::optional<MsgId> Warning;
};

// Shows the warning of a finished replay, if it met one (once, after the
// picture is done; never from a paint handler).
void ReportReplayWarning(Ui& ui, const ReplayOutcome& outcome);

// Draws the whole picture on a canvas the size of the drawing area:
// background, mesh and stock outline, the path, the tool mark at its end
// (when the replay completed), the axes indicator and the work origin.
ReplayOutcome Redraw(Canvas& canvas, DrawingScene& scene);

// Draws the picture on a printing canvas whose clipping rectangle is W x H:
// the scale is multiplied by the printing factor W x min(W / area width,
// H / area height) / H and the origin moved to (W / 2, H / 2). Mesh, stock
// outline, path and work origin; no background, tool mark or axes.
ReplayOutcome RenderTo(Canvas& canvas, const DrawingScene& scene);

// The printing factor of a W x H canvas for the scene's drawing area.
Real PrintFactorFor(const ViewState& view, int width, int height);

// ClearDrawing: fills the canvas with the background colour, draws the axes
// indicator (ShowAxis), empties the path store, makes the current record
// the redraw origin, forgets the tool mark and empties the path extents.
void ClearDrawing(Canvas& canvas, DrawingScene& scene, const PathRecord& currentRecord);

}  // namespace osmet
