// The G word rules of block execution.
#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "interp/block_executor.h"
#include "interp/g_code_table.h"
#include "interp/work_offsets.h"

namespace osmet {
namespace {

constexpr std::size_t kG92CopySystem = 7;

}  // namespace

// Handles one G word in either pass. The executing pass treats a bad value as an error, while a
// look-ahead pass just ends the block there; a look-ahead pass records only a motion code and
// applies nothing. In the executing pass, the action from GCodeAction decides among three
// outcomes: the block ends, a macro call is set up, or ApplyG changes the modal state. It then
// decides whether the word is shown.
TokenResult BlockExecutor::GWord(Real value) {
  const bool executing = block_.pass == kExecutingPass;
  // A special code takes the G word over before any range or point check
  // (G100, G12.1).
  if (executing) {
    if (const std::optional<TokenResult> call = SpecialGCode(value)) return *call;
  }
  // Judged on the value as written: a rounded G-0.4 or G99.6 would pass.
  if (value < 0 || value >= 100) {
    return executing ? TokenResult::Fail(MsgId::GAddressOutOfRange) : TokenResult::EndBlock();
  }
  // The fractional part is rounded to the configured decimals first. So G1.0 gives 0 and passes,
  // while G12.1 gives 0.1 and fails unless SpecialGCode already took it.
  const Real fraction = RoundToDecimals(fields_.Decimals, value - std::trunc(value));
  if (fraction >= Tolerance()) {
    return executing ? TokenResult::Fail(MsgId::DecimalGCodeUnsupported) : TokenResult::EndBlock();
  }
  // The value is a whole number in 0..99 by now, so the rounding fits in 32 bits and the fallback
  // 0 is not reached.
  const std::int32_t code = RoundToInt32(value).value_or(0);
  if (!executing) {
    // A look-ahead pass keeps only G0..G3, for the motion of the coming blocks.
    if (code <= 3) lookAhead_[block_.pass].MotionG = code;
    return TokenResult::Next();
  }
  const GAction action = GCodeAction(code, Milling());
  // A lathe thread cycle still records its code in the motion group before the block ends.
  if (action == GAction::EndBlock || action == GAction::LatheThreadCycle) {
    if (action == GAction::LatheThreadCycle) state_.ModalRecord[kMotionGroup] = code;
    return TokenResult::EndBlock();
  }
  if (action == GAction::MacroCall) {
    const TokenResult call = MacroCallCode(code);
    // Only a call that lets the block continue falls through to the display step; any other flow
    // is returned unchanged.
    if (call.flow != BlockFlow::Continue) return call;
  } else {
    ApplyG(code);
  }
  if (action == GAction::WorkCoordinate) {
    // A work system is displayed once per change of system; the first one
    // shown since Rewind is the run's shown system (work marks, fixed-system
    // path output).
    const bool changed = !state_.PreBlockRecord.CodeIs(kWorkCoordGroup, code);
    // -2 is the mark that SelectWorkCoordinate leaves when no system had been shown yet (-1). The
    // first display replaces it with the system index, so this is true once per such change.
    const bool firstShown = fields_.WorkCoordShown == -2;
    if (firstShown) fields_.WorkCoordShown = state_.WorkCoordIndex;
    if (changed || firstShown) DisplayWhole('G', value);
    return TokenResult::Next();
  }
  // G67 is never shown, nor is a canned cycle code when StpKotei is on; every other code is shown
  // each time it appears.
  if (code != 67 && !(action == GAction::CannedCycle && ops_.Options().StpKotei())) DisplayWhole('G', value);
  return TokenResult::Next();
}

void BlockExecutor::ApplyG(std::int32_t code) {
  ModalValues& modal = state_.ModalRecord;
  switch (GCodeAction(code, Milling())) {
    case GAction::Motion:
      modal[kMotionGroup] = code;
      lookAhead_[block_.pass].MotionG = code;
      // Selecting a motion code while a cycle is modal cancels the cycle by applying code 80
      // through this same switch. A running cycle repeat is left alone.
      if (CycleModal() && !state_.Flags.CycleRepeatRunning) ApplyG(80);
      break;
    case GAction::OneShot:
    case GAction::ReferenceReturn:
      modal[kOneShotG] = code;
      break;
    case GAction::CoordinateSetting: {
      // System 7 keeps a copy of the selected system for the offset display.
      modal[kOneShotG] = code;
      // WorkCoordIndex 1..6 stands for G54..G59, so under G55 system 2 is copied axis by axis. Any
      // earlier shift is then cleared.
      const auto selected = static_cast<std::size_t>(state_.WorkCoordIndex);
      for (std::size_t axis = 0; axis < 3; ++axis) {
        store_.SetWorkOffsetValue(kG92CopySystem, axis, store_.WorkOffsetValue(selected, axis));
      }
      state_.G92Shift = Vec3{};
      break;
    }
    case GAction::Plane:
      modal[kPlaneGroup] = code;
      break;
    case GAction::Units:
      modal[kUnitsGroup] = code;
      state_.Flags.ModalChanged = true;
      break;
    case GAction::CompCancel:
    case GAction::CompOn:
      modal[kCutterCompGroup] = code;
      fields_.CompCommanded = true;
      state_.Flags.CutterCompOn = code != 40;
      break;
    case GAction::LengthComp:
      modal[kLengthCompGroup] = code;
      break;
    case GAction::WorkCoordinate:
      SelectWorkCoordinate(code);
      break;
    case GAction::CuttingMode:
      modal[kCuttingModeGroup] = code;
      state_.Flags.ModalChanged = true;
      break;
    case GAction::Rotation: {
      modal[kRotationGroup] = 68;
      // The centre is the current end point less the work offset, with the axis normal to the
      // plane zeroed. G17 clears index 2, G18 index 1, and G19 or any other code index 0.
      state_.RotationCenter = state_.EndPosMachine - state_.WorkOffset;
      // 17 is taken when the plane slot holds no code.
      const std::int32_t plane = modal.Code(kPlaneGroup).value_or(17);
      state_.RotationCenter[plane == 17 ? 2 : plane == 18 ? 1 : 0] = 0;
      fields_.RotationPlane = plane;
      block_.rotationInBlock = true;
      break;
    }
    case GAction::RotationCancel:
      modal[kRotationGroup] = 69;
      break;
    case GAction::LatheRotation:
      modal[kGroup11] = code;
      break;
    case GAction::CannedCycle:
      SelectCycle(code);
      break;
    case GAction::CycleCancel:
      modal[kCycleGroup] = 80;
      state_.CycleParams.fill(0);
      state_.CycleParamVacant.fill(true);
      break;
    case GAction::Distance:
      modal[kDistanceGroup] = code;
      // While a cycle is modal, G90 or G91 is also stored in the A slot of the cycle parameters,
      // unless a cycle repeat is running.
      if (CycleModal() && !state_.Flags.CycleRepeatRunning) state_.CycleParams[Letter('A')] = code;
      break;
    case GAction::LatheCycle:
      modal[kMotionGroup] = code;
      // Only G94 raises the flag; other lathe cycles keep an earlier true.
      state_.Flags.ModalChanged = code == 94 || state_.Flags.ModalChanged;
      break;
    case GAction::FeedMode:
    case GAction::LatheFeedMode:
      modal[kFeedModeGroup] = code;
      state_.Flags.ModalChanged = true;
      break;
    case GAction::NoEffect:
      // Only code 95 raises the flag here; other codes keep its current value.
      state_.Flags.ModalChanged = state_.Flags.ModalChanged || code == 95;
      break;
    case GAction::SurfaceSpeed:
      modal[kSurfaceSpeedGroup] = code;
      state_.Flags.ModalChanged = true;
      break;
    case GAction::ReturnLevel:
      modal[kReturnLevelGroup] = code;
      state_.Flags.ModalChanged = true;
      break;
    case GAction::NonModalOnly:
    case GAction::MacroCall:  // set up by GWord through MacroCallCode
    case GAction::EndBlock:
    case GAction::LatheThreadCycle:
      break;
    case GAction::StoreOnly:
      state_.WordTable[Letter('G')] = code;
      break;
  }
}

// Records the code, maps G54..G59 to indexes 1..6 (G57 gives 4), and reloads the work offset of
// each of the three axes from the store.
void BlockExecutor::SelectWorkCoordinate(std::int32_t code) {
  state_.ModalRecord[kWorkCoordGroup] = code;
  state_.WorkCoordIndex = code - 53;
  for (std::size_t axis = 0; axis < 3; ++axis) RefreshWorkOffset(state_, store_, axis);
  // -1 (nothing shown yet) becomes -2 so that GWord shows the next work system and takes its index
  // as the run's shown system.
  if (fields_.WorkCoordShown == -1) fields_.WorkCoordShown = -2;
}

}  // namespace osmet
