/*
 * Helpers the moves share, and the dispatcher that picks a move for a block. DispatchMove reads
 * the modal record in MoveContext::State and hands the context to StraightMove or ArcMove. The
 * other helpers read the start, target, view origin, feed and surface speed from the same context,
 * and FollowSurfaceSpeed writes S back into the modal record.
 */
#include "sim/motion_move.h"

#include <cmath>

#include "base/numbers.h"
#include "interp/letters.h"
#include "interp/modal_record.h"
#include "sim/arc_move.h"
#include "sim/motion_surface_speed.h"
#include "sim/straight_move.h"

namespace osmet {
namespace {

// The bound is inclusive: 999999.999 passes and anything larger in magnitude fails.
constexpr Real kCommandValueLimit = 999999.999L;
constexpr std::int32_t kMachineCoordinateMove = 53;

}  // namespace

void ShowMoveMessage(Ui& ui, const MoveResult& result) {
  if (result.Message) ui.ShowMessage(result.Kind, MessageText(*result.Message), MessageButtons::Ok);
}

bool WithinCommandValueLimit(Real value) { return std::fabs(value) <= kCommandValueLimit; }

std::optional<std::int32_t> ModalCode(const MachineState& state, std::size_t index) {
  return state.ModalRecord.Code(index);
}

bool ModalCodeIs(const MachineState& state, std::size_t index, std::int32_t code) {
  return state.ModalRecord.CodeIs(index, code);
}

MoveResult DispatchMove(MoveContext& context) {
  // The one-shot G53 is tested before the motion group, so a G53 block moves as a rapid whatever
  // motion code is modal.
  if (ModalCodeIs(context.State, kOneShotG, kMachineCoordinateMove)) return StraightMove(context, path_kind::kRapid);
  const std::optional<std::int32_t> motion = ModalCode(context.State, kMotionGroup);
  // ModalCode yields nullopt for an out-of-range code, and nullopt compares unequal to every kind,
  // so such a block falls through to the success at the end.
  if (motion == path_kind::kRapid || motion == path_kind::kCut) return StraightMove(context, *motion);
  if (motion == path_kind::kArcCw || motion == path_kind::kArcCcw) return ArcMove(context);
  // Any other motion code, or none, counts as done without moving, and the run goes on.
  return MoveResult::Success();
}

Vec3 MoveStart(const MachineState& state) { return state.CurPosMachine; }

Vec3 MoveTarget(const MachineState& state) {
  return {state.MotionWords[Letter('X')], state.MotionWords[Letter('Y')], state.MotionWords[Letter('Z')]};
}

ViewOrigin MoveViewOrigin(const MoveContext& context) {
  // The lathe flag is the inverse of MillingMode, so X is halved in view whenever the run is not
  // in milling mode.
  return {context.Drawing.ViewCentre(), context.State.G92Shift, !context.Fields.MillingMode};
}

FeedRate MoveFeed(const MoveContext& context) {
  // Per-revolution feed is G95 in milling mode and G99 otherwise; the third FeedRate field is true
  // only when that code is modal.
  const std::int32_t perRevolutionCode = context.Fields.MillingMode ? 95 : 99;
  return {context.State.ModalRecord[kWordF], context.State.ModalRecord[kWordS],
          ModalCodeIs(context.State, kFeedModeGroup, perRevolutionCode)};
}

bool SurfaceSpeedActive(const MoveContext& context) {
  return !context.Fields.MillingMode && ModalCodeIs(context.State, kSurfaceSpeedGroup, 96);
}

void FollowSurfaceSpeed(MoveContext& context, Real diameter) {
  if (!SurfaceSpeedActive(context)) return;
  // Overwrites the modal S word, so later reads of S see the speed for this diameter.
  context.State.ModalRecord[kWordS] = SurfaceSpeedSpindle(
      diameter, context.Fields.SurfaceSpeed, context.Fields.MaxSpindle, context.Settings.Tolerances.Decimal);
}

}  // namespace osmet
