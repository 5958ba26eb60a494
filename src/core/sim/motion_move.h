#pragma once
// What the two moves of a block (StraightMove, ArcMove) work on and what
// they give back. Run control builds a MoveContext for each block with
// motion, calls DispatchMove, and on a refusal shows the message and stops
// the run. A move never shows a message itself.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/messages.h"
#include "base/real.h"
#include "base/ui.h"
#include "interp/machine_state.h"
#include "interp/run_fields.h"
#include "options/field_codec.h"
#include "sim/motion_drawing.h"
#include "sim/motion_frame.h"
#include "sim/motion_settings.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/path_store_append.h"
#include "sim/run_totals.h"

namespace osmet {

struct MoveContext {
  MachineState& State;  // start CurPosMachine, target MotionWords X, Y, Z; totals; S
  RunFields& Fields;    // ArcWordsSeen, CompCommanded, MillingMode, SurfaceSpeed, MaxSpindle
  const MotionSettings& Settings;
  Colour CuttingColour;
  PathStore& Store;
  CycleListPosition Cycle;    // for the canned-cycle rule of AppendRecord
  PathRecord& CurrentRecord;  // filled by a move that is recorded
  MotionDrawing& Drawing;
};

// A move's outcome: done, or refused (the run stops) with the message to
// show, or refused silently.
struct MoveResult {
  bool Done = true;
  std::optional<MsgId> Message;
  MessageKind Kind = MessageKind::Warning;

  static MoveResult Success() { return {}; }
  static MoveResult Refused(MsgId message, MessageKind kind = MessageKind::Warning) { return {false, message, kind}; }
  static MoveResult RefusedSilently() { return {false, std::nullopt, MessageKind::Warning}; }
};

// Shows the message of a refused move, if it has one.
void ShowMoveMessage(Ui& ui, const MoveResult& result);

// CommandValueLimit: |value| <= 999999.999 ("指令値オーバー" otherwise).
bool WithinCommandValueLimit(Real value);

// The block's move: OneShotG 53 is a rapid straight move in machine
// coordinates; motion G00 and G01 straight moves, G02 and G03 arcs. Any
// other motion value moves nothing here.
MoveResult DispatchMove(MoveContext& context);

// ---- Shared by the moves ----

// A code of the modal record, rounded to a whole number (nullopt when it is
// out of range).
std::optional<std::int32_t> ModalCode(const MachineState& state, std::size_t index);
bool ModalCodeIs(const MachineState& state, std::size_t index, std::int32_t code);

Vec3 MoveStart(const MachineState& state);   // CurPosMachine
Vec3 MoveTarget(const MachineState& state);  // MotionWords X, Y, Z
ViewOrigin MoveViewOrigin(const MoveContext& context);

// F, S and the feed mode of the block.
FeedRate MoveFeed(const MoveContext& context);
// Constant surface speed in force: lathe view and G96.
bool SurfaceSpeedActive(const MoveContext& context);
// Under constant surface speed, S follows the diameter; otherwise nothing.
void FollowSurfaceSpeed(MoveContext& context, Real diameter);

}  // namespace osmet
