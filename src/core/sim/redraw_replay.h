#pragma once
// The replay of the path store onto a canvas: straight records join the
// polyline buffer, arc records are tessellated by the one arc geometry,
// tool-circle records draw the tool's circle.

#include "base/real.h"
#include "base/vec3.h"
#include "options/field_codec.h"
#include "sim/canvas.h"
#include "sim/motion_tolerances.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/redraw.h"
#include "sim/view_state.h"

namespace osmet {

struct ReplaySettings {
  Vec3 G92Shift;
  Colour Background = 0;
  MotionTolerances Tolerances;
  bool DrawTuned = false;
  bool ShowDrill = false;
};

// Replays every record after the redraw origin in the view (scale and
// origin included). The pen ends at the last point drawn.
ReplayOutcome ReplayPath(Canvas& canvas, const PathStore& store, const PathRecord& redrawOrigin, const ViewState& view,
                         const ReplaySettings& settings);

}  // namespace osmet
