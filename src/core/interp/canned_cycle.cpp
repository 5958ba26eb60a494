// Expansion of canned cycles into block texts, and the repeat block.
#include "interp/canned_cycle.h"

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "interp/letters.h"
#include "interp/modal_record.h"

namespace osmet {
namespace {

constexpr std::array<char, 3> kAxisLetters{'X', 'Y', 'Z'};
constexpr std::size_t kReservedBlocks = 10000;
// A peck far smaller than the hole (a tiny Q from an expression) would write
// an endless list; past this many pecks the rest of the hole is one feed.
constexpr std::size_t kMaxPecks = 100000;
constexpr std::int32_t kInitialLevelReturn = 98;
constexpr std::int32_t kIncrementalCycle = 91;

struct PlaneRow {
  std::int32_t plane;
  CyclePlaneAxes axes;
};

constexpr std::array kPlaneRows{
    PlaneRow{17, {2, {0, 1}}},
    PlaneRow{18, {1, {0, 2}}},
    PlaneRow{19, {0, {1, 2}}},
};

// What the milling expansion writes for a cycle code.
enum class HoleKind { HighSpeedPeck, Peck, Drill, NoMoves };

HoleKind MillingHoleKind(std::int32_t code) {
  switch (code) {
    case 73:
      return HoleKind::HighSpeedPeck;
    case 83:
      return HoleKind::Peck;
    case 77:
    case 78:
    case 79:
      return HoleKind::NoMoves;
    default:
      return HoleKind::Drill;
  }
}

std::size_t AxisParameter(std::size_t axis) { return Letter('X') + axis; }

// A position in machine coordinates as the blocks of the list read it:
// absolute words add the work offset and the local offset back.
Real WorkCoordinate(const MachineState& state, std::size_t axis, Real machine) {
  return machine - state.WorkOffset[axis] - state.LocalOffset[axis];
}

std::int32_t CycleCode(const MachineState& state) { return state.ModalRecord.Code(kCycleGroup).value_or(0); }

// Letters and values as the blocks of the list write them.
class BlockText {
 public:
  BlockText(const MachineState& state, const RunFields& fields) : decimals_(-fields.Decimals) {
    const std::size_t feed = Letter('F');
    if (!state.CycleParamVacant[feed]) feed_ = Word('F', state.CycleParams[feed]);
  }

  std::string Word(char letter, Real value) const { return letter + NumberText(decimals_, value); }
  // The feed word of the cutting moves; empty when the cycle has no F.
  const std::string& Feed() const { return feed_; }

 private:
  int decimals_;
  std::string feed_;
};

std::optional<std::vector<std::string>> Refuse(MachineState& state, InterpreterHost& host, MsgId id) {
  host.ShowError(MakeInterpreterMessage(id));
  state.SetProgramControlCode(kControlError);
  return std::nullopt;
}

// The feeds of a peck cycle down from the R level, each `peck` deep. After
// each feed the tool backs off by `clearance` (G73), or goes up to the R
// level and comes down rapidly to `clearance` above the last depth (G83).
void AppendPecks(std::vector<std::string>& blocks, const BlockText& text, char depthLetter, Real rLevel, Real depth,
                 Real peck, Real clearance, bool backToRLevel) {
  Real level = rLevel;
  for (std::size_t count = 0; peck != 0 && level - peck > depth && count < kMaxPecks; ++count) {
    const Real bottom = level - peck;
    blocks.push_back("G1" + text.Word(depthLetter, bottom) + text.Feed());
    if (backToRLevel) {
      blocks.push_back("G0" + text.Word(depthLetter, rLevel));
      blocks.push_back(text.Word(depthLetter, bottom + clearance));
    } else {
      blocks.push_back("G0" + text.Word(depthLetter, bottom + clearance));
    }
    level = bottom;
  }
}

std::optional<std::vector<std::string>> MillingCycleBlocks(MachineState& state, RunFields& fields,
                                                           const OptionsBlock& options, InterpreterHost& host) {
  LetterArray<Real>& params = state.CycleParams;
  const std::size_t r = Letter('R');
  if (state.CycleParamVacant[r]) return Refuse(state, host, MsgId::CycleRNotSpecified);
  const std::optional<CyclePlaneAxes> plane = CyclePlane(state);
  if (!plane || state.CycleParamVacant[AxisParameter(plane->depth)]) {
    return Refuse(state, host, MsgId::CycleDepthNotSpecified);
  }
  const std::size_t depth = AxisParameter(plane->depth);
  const Real initialLevel = WorkCoordinate(state, plane->depth, params[Letter('O')]);
  if (RoundHalfEven(params[Letter('A')]) == kIncrementalCycle) {
    // R counts from the initial level, the depth from the R level; the
    // converted values are stored, so each written word converts once.
    if (fields.CycleRGiven) params[r] = initialLevel + params[r];
    if (fields.CycleDepthGiven) params[depth] = params[r] + params[depth];
  }
  fields.CycleRGiven = false;
  fields.CycleDepthGiven = false;

  std::vector<std::string> blocks;
  blocks.reserve(kReservedBlocks);
  const HoleKind kind = MillingHoleKind(CycleCode(state));
  if (kind == HoleKind::NoMoves) return blocks;

  const BlockText text(state, fields);
  const char letter = kAxisLetters[plane->depth];
  const Real rLevel = params[r];
  const Real bottom = params[depth];
  blocks.push_back("G0G90" + text.Word(letter, rLevel));
  const Real peck = std::fabs(params[Letter('Q')]);
  if (kind == HoleKind::HighSpeedPeck) AppendPecks(blocks, text, letter, rLevel, bottom, peck, options.G73RTR(), false);
  if (kind == HoleKind::Peck) AppendPecks(blocks, text, letter, rLevel, bottom, peck, options.G83RTR(), true);
  blocks.push_back("G1" + text.Word(letter, bottom) + text.Feed());
  blocks.push_back("(DRAW-OFFSET)");
  const bool toInitialLevel = RoundHalfEven(state.ModalRecord[kReturnLevelGroup]) == kInitialLevelReturn;
  blocks.push_back("G0" + text.Word(letter, toInitialLevel ? initialLevel : rLevel));
  blocks.push_back("");
  return blocks;
}

// A lathe cycle's amount along one axis: the incremental word, else the
// distance from the start point to the absolute word, else nothing.
Real LatheAmount(const MachineState& state, std::size_t incremental, std::size_t absolute, Real start) {
  if (!state.CycleParamVacant[incremental]) return state.CycleParams[incremental];
  if (!state.CycleParamVacant[absolute]) return state.CycleParams[absolute] - start;
  return 0;
}

std::vector<std::string> LatheCycleBlocks(MachineState& state, RunFields& fields) {
  fields.CycleRGiven = false;
  fields.CycleDepthGiven = false;
  std::vector<std::string> blocks;
  blocks.reserve(kReservedBlocks);
  // The start point: the block's own target in X, the tool's position in Z.
  const Real x0 = WorkCoordinate(state, 0, state.MotionWords[Letter('X')]);
  const Real z0 = WorkCoordinate(state, 2, state.CurPosMachine.z);
  const Real u = LatheAmount(state, Letter('U'), Letter('X'), x0);
  const Real w = LatheAmount(state, Letter('W'), Letter('Z'), z0);
  const BlockText text(state, fields);
  switch (CycleCode(state)) {
    case 77:  // turning
    case 78:  // threading
      blocks.push_back("G0" + text.Word('U', u));
      blocks.push_back("G1" + text.Word('U', 0) + text.Word('W', w) + text.Feed());
      blocks.push_back("G1" + text.Word('U', -u));
      blocks.push_back("G0" + text.Word('W', -w));
      break;
    case 79:  // facing
      blocks.push_back("G0" + text.Word('W', w));
      blocks.push_back("G1" + text.Word('U', u) + text.Word('W', 0) + text.Feed());
      blocks.push_back("G1" + text.Word('W', -w));
      blocks.push_back("G0" + text.Word('U', -u));
      break;
    default:
      break;
  }
  blocks.push_back("");
  return blocks;
}

}  // namespace

std::optional<CyclePlaneAxes> CyclePlane(const MachineState& state) {
  const Real plane = RoundHalfEven(state.ModalRecord[kPlaneGroup]);
  for (const PlaneRow& row : kPlaneRows) {
    if (plane == row.plane) return row.axes;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> ExpandCycle(MachineState& state, RunFields& fields, const OptionsBlock& options,
                                                    InterpreterHost& host) {
  if (!fields.MillingMode) return LatheCycleBlocks(state, fields);
  return MillingCycleBlocks(state, fields, options, host);
}

std::string CycleRepeatBlock(MachineState& state, const RunFields& fields) {
  std::string block = "G" + NumberText(0, state.CycleParams[Letter('A')]);
  const std::optional<CyclePlaneAxes> plane = CyclePlane(state);
  const std::size_t count = Letter('L');
  if (RoundHalfEven(state.CycleParams[count]) >= 1) {
    if (!plane) return block;
    for (const std::size_t axis : plane->positioning) {
      const std::size_t parameter = AxisParameter(axis);
      if (state.CycleParamVacant[parameter]) continue;
      block += kAxisLetters[axis] + NumberText(-fields.Decimals, state.CycleParams[parameter]);
    }
    return block;
  }
  // The last hole: the next positioning block starts the pattern afresh.
  if (plane) {
    for (const std::size_t axis : plane->positioning) {
      state.CycleParams[AxisParameter(axis)] = 0;
      state.CycleParamVacant[AxisParameter(axis)] = true;
    }
  }
  state.CycleParams[count] = 0;
  state.CycleParamVacant[count] = true;
  return block;
}

}  // namespace osmet
