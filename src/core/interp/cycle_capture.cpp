// Canned cycles in block execution: selecting a cycle and capturing its words
// as cycle parameters.
#include "base/numbers.h"
#include "interp/block_executor.h"
#include "interp/canned_cycle.h"

namespace osmet {
namespace {

constexpr std::size_t kZAxis = 2;

// The lathe's turning plane G18: there Z, the spindle axis, is a depth axis
// besides Y.
bool LatheTurningPlane(const MachineState& state, bool milling) {
  return !milling && state.ModalRecord.CodeIs(kPlaneGroup, 18);
}

void StoreParameter(MachineState& state, std::size_t letter, Real value) {
  state.CycleParams[letter] = value;
  state.CycleParamVacant[letter] = false;
}

// A word that positions or sizes a hole makes one hole unless K or L asks
// for more.
void DefaultRepeatCount(MachineState& state) {
  if (state.CycleParamVacant[Letter('L')]) StoreParameter(state, Letter('L'), 1);
}

}  // namespace

std::optional<TokenResult> BlockExecutor::CaptureCycleWord(std::size_t letter, const PreparedToken& token) {
  const char name = static_cast<char>('A' + letter);
  const Real value = token.value;
  // K, L and P belong to the call in a block with M98 or M99.
  const bool callBlock = state_.ProgramControlIs(kControlCall) || state_.ProgramControlIs(kControlReturn);
  switch (name) {
    case 'F':
    case 'Q':
      StoreParameter(state_, letter, value);
      DisplayCycleWord(name, value);
      state_.Flags.ModalChanged = true;
      return TokenResult::Next();
    case 'K':
    case 'L': {
      if (callBlock) return std::nullopt;
      // K without a point was read in thousandths; it counts repetitions.
      const Real count = name == 'K' && !token.hasPoint ? value * 1000 : value;
      StoreParameter(state_, Letter('L'), count);
      DisplayCycleWord(name, count);
      return TokenResult::Next();
    }
    case 'P':
      if (callBlock) return std::nullopt;
      StoreParameter(state_, letter, value / 1000);  // dwell in seconds
      if (!ops_.Options().StpKotei()) DisplayWhole('P', value);
      state_.Flags.ModalChanged = true;
      return TokenResult::Next();
    case 'R':
      DefaultRepeatCount(state_);
      fields_.CycleRGiven = true;
      StoreParameter(state_, letter, value);
      DisplayCycleWord(name, value);
      state_.Flags.ModalChanged = true;
      return TokenResult::Next();
    case 'U':
    case 'V':
    case 'W':
      if (Milling()) return std::nullopt;
      DefaultRepeatCount(state_);
      DisplayCycleWord(name, value);
      StoreParameter(state_, letter, value);
      if (name == 'W') {
        fields_.CycleDepthGiven = true;
      } else {
        state_.CycleParamVacant[Letter('L')] = true;
      }
      // Every amount changes the lathe cycle's moves.
      state_.Flags.ModalChanged = true;
      return TokenResult::Next();
    default:
      return CaptureCycleAxis(letter - Letter('X'), value);
  }
}

// The depth word of the plane is a parameter only; the other axes also
// position the tool through the ordinary address rules.
std::optional<TokenResult> BlockExecutor::CaptureCycleAxis(std::size_t axis, Real value) {
  const std::size_t letter = Letter('X') + axis;
  DefaultRepeatCount(state_);
  DisplayCycleWord(static_cast<char>('X' + axis), value);
  StoreParameter(state_, letter, value);
  const std::optional<CyclePlaneAxes> plane = CyclePlane(state_);
  const bool depthWord = plane && (axis == plane->depth || (axis == kZAxis && LatheTurningPlane(state_, Milling())));
  if (depthWord) {
    fields_.CycleDepthGiven = true;
    state_.Flags.ModalChanged = true;
    return TokenResult::Next();
  }
  state_.CycleParamVacant[Letter('L')] = true;
  return std::nullopt;
}

void BlockExecutor::DisplayCycleWord(char letter, Real value) {
  if (!ops_.Options().StpKotei()) Display(letter, value);
}

void BlockExecutor::SelectCycle(std::int32_t code) {
  ModalValues& modal = state_.ModalRecord;
  // Another cycle, or a cycle after G80, needs an expansion of its own: the
  // list kept from before would drill the old hole.
  if (!modal.CodeIs(kCycleGroup, code)) state_.Flags.ModalChanged = true;
  modal[kCycleGroup] = code;
  const std::optional<CyclePlaneAxes> plane = CyclePlane(state_);
  if (state_.CycleParamVacant[Letter('O')] && plane) {
    // The initial level: where the tool is before the block moves it.
    const std::size_t axis = LatheTurningPlane(state_, Milling()) ? kZAxis : plane->depth;
    StoreParameter(state_, Letter('O'), state_.CurPosMachine[axis]);
  }
  state_.CycleParams[Letter('A')] = Milling() ? modal[kDistanceGroup] : 0;
}

}  // namespace osmet
