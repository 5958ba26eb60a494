#pragma once
// ArcMove: a circular or helical move (G02 clockwise, G03 counter-clockwise
// from the motion modal value) from CurPosMachine to the block's target,
// with its centre from R or from I, J, K (arc_geometry.h). Checks the move,
// records it, adds its helical length and time to the run totals, follows
// constant surface speed, takes the arc into the extents and draws it.

#include "sim/motion_move.h"

namespace osmet {

MoveResult ArcMove(MoveContext& context);

}  // namespace osmet
