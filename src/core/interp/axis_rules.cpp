// The axis word rules of block execution: X, Y, Z and the lathe's U, V, W.
#include <array>
#include <cstddef>

#include "base/numbers.h"
#include "interp/block_executor.h"

namespace osmet {
namespace {

// Indexed by axis 0 to 2, as passed by HandleWord.
constexpr std::array<char, 3> kAxisLetters{'X', 'Y', 'Z'};
constexpr std::array<char, 3> kIncrementalLetters{'U', 'V', 'W'};

Real& LookAheadAxis(LookAheadInfo& record, std::size_t axis) { return record.Target[axis]; }

}  // namespace

// The reference point of a G28 (point 1) or G30 return (points 2..4 by P);
// nullopt for a G30 with another P.
std::optional<Vec3> BlockExecutor::ReferencePoint(std::int32_t code) const {
  // A vacant P means point 2. P is rounded, so P2.6 picks point 3. A value that does not fit in
  // int32 becomes 0 and gives nullopt.
  const OptionsBlock& options = ops_.Options();
  if (code == 28) return Vec3{options.G28_X(), options.G28_Y(), options.G28_Z()};
  const std::int32_t point =
      state_.LetterVacant[Letter('P')] ? 2 : RoundToInt32(state_.LetterValues[Letter('P')]).value_or(0);
  switch (point) {
    case 2:
      return Vec3{options.G30_P2_X(), options.G30_P2_Y(), options.G30_P2_Z()};
    case 3:
      return Vec3{options.G30_P3_X(), options.G30_P3_Y(), options.G30_P3_Z()};
    case 4:
      return Vec3{options.G30_P4_X(), options.G30_P4_Y(), options.G30_P4_Z()};
    default:
      return std::nullopt;
  }
}

void BlockExecutor::ReferenceReturnWord(std::size_t axis, Real value, bool incremental) {
  const std::int32_t code = OneShot();
  const Real offset = state_.WorkOffset[axis] + state_.LocalOffset[axis];
  // G29 aims from the intermediate point. Incremental: offset + intermediate + value. Absolute:
  // value + offset.
  if (code == 29) {
    state_.RefTarget[axis] = incremental ? offset + state_.RefIntermediate[axis] + value : value + offset;
  } else {
    // For G28 and G30, the intermediate point is in work coordinates. With the machine at 100,
    // offset 30 and an increment of 5, it is 75.
    state_.RefIntermediate[axis] = incremental ? state_.CurPosMachine[axis] - offset + value : value;
    // A G30 with an unknown P leaves RefTarget as it was.
    if (const std::optional<Vec3> point = ReferencePoint(code)) state_.RefTarget[axis] = (*point)[axis];
  }
  fields_.ReferenceAxes[axis] = true;
  block_.motionPresent = true;
}

TokenResult BlockExecutor::AxisWord(std::size_t axis, const PreparedToken& token) {
  const Real value = token.value;
  const char letter = kAxisLetters[axis];
  LookAheadInfo& record = lookAhead_[block_.pass];
  const bool executing = block_.pass == kExecutingPass;
  if (executing) {
    const std::int32_t code = OneShot();
    const bool coordinateSetting = Milling() ? code == 92 : code == 50;
    if (coordinateSetting) {
      // The current position reads the programmed value afterwards.
      state_.WorkOffset[axis] = state_.EndPosMachine[axis] - state_.LocalOffset[axis] - value;
      Display(letter, value);
      return TokenResult::Next();
    }
    switch (code) {
      case 52:
        state_.LocalOffset[axis] = value;
        Display(letter, value);
        return TokenResult::Next();
      case 4:
        // A dwell written through an expression is divided by 1000 and by 60; a literal one only
        // by 60, so X2. adds 2/60.
        state_.MachiningTime += token.fromExpression ? value / 1000 / 60 : value / 60;
        Display(letter, value);
        return TokenResult::Next();
      case 28:
      case 29:
      case 30:
        ReferenceReturnWord(axis, value, Incremental());
        if (!ops_.Options().StpRef()) Display(letter, value);
        return TokenResult::Next();
      case 10:
        // Data setting: the words are data, never a move.
        Display(letter, value);
        return TokenResult::Next();
      default:
        break;
    }
    // In a rotation block the axis words give the rotation centre, including the local offset.
    if (block_.rotationInBlock) {
      state_.RotationCenter[axis] = value + state_.LocalOffset[axis];
      Display(letter, value);
      return TokenResult::Next();
    }
  }
  // Under G53 the value is a machine position as written. Incremental adds to the end position and
  // to the look-ahead target. Absolute adds both offsets: X10 with work 100 and local 5 gives 115.
  const bool machineCoordinates = state_.ModalRecord.CodeIs(kOneShotG, 53);
  if (machineCoordinates) {
    if (executing) state_.WordTable[Letter('X') + axis] = value;
    LookAheadAxis(record, axis) = value;
  } else if (Incremental()) {
    if (executing) state_.WordTable[Letter('X') + axis] = state_.EndPosMachine[axis] + value;
    LookAheadAxis(record, axis) += value;
  } else {
    const Real target = value + state_.WorkOffset[axis] + state_.LocalOffset[axis];
    if (executing) state_.WordTable[Letter('X') + axis] = target;
    LookAheadAxis(record, axis) = target;
  }
  block_.motionPresent = true;
  // While a cycle is modal, axis words are shown only when option StpKotei is set.
  if (executing && (!CycleModal() || ops_.Options().StpKotei())) Display(letter, value);
  return TokenResult::Next();
}

TokenResult BlockExecutor::LatheIncrementalWord(std::size_t axis, const PreparedToken& token) {
  const Real value = token.value;
  const char letter = kIncrementalLetters[axis];
  const bool executing = block_.pass == kExecutingPass;
  if (executing) {
    block_.incrementalAxes[axis] = true;
    switch (OneShot()) {
      case 4:
        // Only U is a dwell time; V or W under G04 fall through as increments.
        if (axis == 0) {
          state_.MachiningTime += token.fromExpression ? value / 1000 / 60 : value / 60;
          Display(letter, value);
          return TokenResult::Next();
        }
        break;
      case 28:
      case 29:
      case 30:
        // U, V and W are always incremental, whatever the distance mode.
        ReferenceReturnWord(axis, value, true);
        if (!ops_.Options().StpRef()) Display(letter, value);
        return TokenResult::Next();
      case 10:
        Display(letter, value);
        return TokenResult::Next();
      default:
        break;
    }
    // The word table keeps both the machine target, under the axis letter, and the raw increment,
    // under U, V or W.
    state_.WordTable[Letter('X') + axis] = state_.EndPosMachine[axis] + value;
    state_.WordTable[Letter('U') + axis] = value;
  }
  // Every pass adds the increment to its own look-ahead target.
  LookAheadAxis(lookAhead_[block_.pass], axis) += value;
  block_.motionPresent = true;
  if (executing && !CycleModal()) Display(letter, value);
  return TokenResult::Next();
}

}  // namespace osmet
