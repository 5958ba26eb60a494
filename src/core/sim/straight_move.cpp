/*
 * Carries out one straight move: refuses targets beyond the command value limit, stores a path
 * record, adds its length and minutes to the run totals and draws the line through the context's
 * drawing. The length is measured between the view coordinates of both ends. Only cutting moves
 * widen the extents, and they do so at both ends.
 */
#include "sim/straight_move.h"

#include <cmath>

#include "base/numbers.h"
#include "interp/letters.h"
#include "interp/modal_record.h"

namespace osmet {
namespace {

constexpr Colour kM91Gray = 0x00808080;  // RGB 128, 128, 128
constexpr std::int32_t kM91 = 91;
constexpr char kM91ProgramLetter = 'L';

bool BlockCarriesM91(const MachineState& state) {
  return !state.LetterVacant[Letter('M')] && RoundToInt32(state.LetterValues[Letter('M')]) == kM91;
}

Colour LineColourOf(const MoveContext& context, bool cutting) {
  if (!cutting) return context.Settings.RapidColour;
  // With program letter L, cutting lines of blocks carrying M91 are drawn grey instead of in the
  // cutting colour.
  if (context.Settings.ProgramLetter == kM91ProgramLetter && BlockCarriesM91(context.State)) return kM91Gray;
  return context.CuttingColour;
}

Real Length(const Vec3& delta) { return std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z); }

}  // namespace

MoveResult StraightMove(MoveContext& context, std::int32_t kind) {
  MachineState& state = context.State;
  const Vec3 start = MoveStart(state);
  const Vec3 end = MoveTarget(state);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    if (!WithinCommandValueLimit(end[axis])) return MoveResult::Refused(MsgId::CommandValueOver);
  }
  // A block with arc words is dropped without a message unless corner handling is on or
  // compensation was commanded.
  if (context.Fields.ArcWordsSeen && !context.Settings.Corner && !context.Fields.CompCommanded) {
    return MoveResult::RefusedSilently();
  }

  const bool cutting = kind == path_kind::kCut;
  const Colour colour = LineColourOf(context, cutting);
  if (cutting) {
    context.Drawing.TakeInExtents(end);
    context.Drawing.TakeInExtents(start);
  }

  PathRecord record;
  record.Kind = kind;
  record.Plane = ModalCode(state, kPlaneGroup).value_or(0);
  record.X = end.x;
  record.Y = end.y;
  record.Z = end.z;
  record.Colour = colour;
  context.CurrentRecord = record;

  const ViewOrigin origin = MoveViewOrigin(context);
  const Vec3 viewEnd = ToViewCoordinates(end, origin);
  const Real length = Length(viewEnd - ToViewCoordinates(start, origin));
  if (cutting) {
    Real minutes = 0;
    const FeedRate feed = MoveFeed(context);
    if (feed.Feed != 0) {
      // Surface speed follows the mid X while the move is timed, then the end X; the feed is read
      // again in between.
      FollowSurfaceSpeed(context, (start.x + end.x) / 2);
      minutes = CuttingTime(length, MoveFeed(context));
      FollowSurfaceSpeed(context, end.x);
    }
    AddCutting(state.Totals, length, minutes);
  } else {
    FollowSurfaceSpeed(context, end.x);
    AddRapid(state.Totals, length, RapidTime(length, context.Settings.RapidRate));
  }

  AppendRecord(context.Store, record, context.Fields.MillingMode, context.Cycle);
  // A move shorter than the decimal tolerance is still recorded and counted, but it is not drawn.
  if (length < context.Settings.Tolerances.Decimal) return MoveResult::Success();
  context.Drawing.SetLinePen(colour, cutting ? MoveLineStyle::Solid : MoveLineStyle::Dotted);
  context.Drawing.LineTo(viewEnd, true);
  return MoveResult::Success();
}

}  // namespace osmet
