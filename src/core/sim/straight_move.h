#pragma once
// StraightMove: a rapid (kind 0, also every G53 move) or cutting (kind 1)
// straight move from CurPosMachine to the block's target. Checks the move,
// records it, adds its length and time to the run totals, follows constant
// surface speed, takes cutting moves into the extents and draws the line.

#include <cstdint>

#include "sim/motion_move.h"

namespace osmet {

MoveResult StraightMove(MoveContext& context, std::int32_t kind);

}  // namespace osmet
