// BuildPathLine for a block with motion: the axes in the output's
// coordinates, the arc centre or radius, the feed and the canned-cycle words.
#include <algorithm>
#include <array>
#include <cmath>

#include "base/numbers.h"
#include "interp/canned_cycle.h"
#include "interp/letters.h"
#include "interp/modal_record.h"
#include "run/path_line_builder.h"

namespace osmet {
namespace {

constexpr std::array<char, 3> kAxisLetters{'X', 'Y', 'Z'};
constexpr std::array<char, 3> kIncrementalLetters{'U', 'V', 'W'};
constexpr std::size_t kZAxis = 2;
constexpr std::int32_t kMachineCoordinateG = 53;
constexpr std::int32_t kTurningPlane = 18;
constexpr std::int32_t kMaxWorkSystem = 6;

// G codes after which StpMove still writes an axis that does not move:
// dwell, exact stop, data setting, reference points, length offsets, local
// and machine coordinates, work systems, rotation, canned cycles.
constexpr std::array kCoordinateRelatedG{4,  9,  10, 11, 27, 28, 29, 30, 43, 44, 49, 52, 53, 54, 55, 56, 57, 58,
                                         59, 68, 73, 74, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89};
constexpr std::int32_t kMillingCoordinateSetting = 92;
constexpr std::int32_t kLatheCoordinateSetting = 50;

// The centre words of a plane.
struct ArcLetters {
  std::int32_t Plane;
  char First;
  char Second;
};
constexpr std::array<ArcLetters, 3> kArcLetters{{{17, 'I', 'J'}, {18, 'I', 'K'}, {19, 'J', 'K'}}};

std::size_t Index(char letter) { return LetterIndex(static_cast<unsigned char>(letter)).value(); }

}  // namespace

void PathLineBuilder::AddMotionWords() {
  AddDistanceCodeIfNone();
  AddAxes();
  AddArcWords();
  AddFeed();
  AddCycleWords();
}

// With StpMode 1 or 2 the axes are absolute or incremental whatever the
// program says; the output says so before its first move unless a G90 or
// G91 of the program already did.
void PathLineBuilder::AddDistanceCodeIfNone() {
  const std::int32_t mode = StpMode();
  bool& mark = in_.State.OutputFlags[kDistanceGroup];
  if (!milling_ || mark || oneShot_ == kMachineCoordinateG || (mode != 1 && mode != 2)) return;
  mark = true;
  main_.insert(0, mode == 1 ? "G90" : "G91");
}

void PathLineBuilder::AddAxes() {
  for (std::size_t axis = 0; axis < kAxisLetters.size(); ++axis) {
    if (const std::optional<std::string> word = AxisWord(axis)) main_ += *word;
  }
}

std::optional<std::string> PathLineBuilder::AxisWord(std::size_t axis) const {
  const MachineState& state = in_.State;
  const OptionsBlock& options = in_.Options;
  const char letter = kAxisLetters[axis];
  // A lathe axis given as U, V or W was copied with the shown words.
  if (!milling_ && Present(kIncrementalLetters[axis])) return std::nullopt;

  const std::size_t slot = Letter('X') + axis;
  const bool cycleWordsWritten = !options.StpKotei() && CycleModal();
  if (cycleWordsWritten && CycleDepthAxis(axis)) {
    // A cycle's depth is a parameter, not a position: written when given;
    // in G91 it counts from the R level and is written as programmed.
    if (!Present(letter)) return std::nullopt;
    if (!AbsoluteProgram()) return ValueWord(letter, state.CycleParams[slot]);
    return OutputAxisWord(axis, ProgrammedToMachine(axis, state.CycleParams[slot]));
  }

  const Real target = options.StpZahyou() ? state.MotionWords[slot] : state.WordTable[slot];
  const bool moves = std::fabs(target - IncrementalReference(axis)) >= in_.Tolerance;
  // With cycles expanded, a block of a modal cycle only positions the tool
  // (the expansion writes the hole).
  if (options.StpKotei() && CycleModal() && !state.Flags.CycleRepeatRunning && !moves) return std::nullopt;
  if (options.StpMove() && !CoordinateRelatedBlock() && !moves) return std::nullopt;
  if (!Present(letter) && !moves) return std::nullopt;
  if (!cycleWordsWritten && !options.StpRef() && IsReferenceReturn(oneShot_) && AbsoluteProgram()) {
    // The intermediate point as programmed.
    return OutputAxisWord(axis, ProgrammedToMachine(axis, state.LetterValues[slot]));
  }
  return OutputAxisWord(axis, target);
}

// The depth axis of the cycle's plane (G17 Z, G18 Y, G19 X); in the lathe's
// turning plane Z as well.
bool PathLineBuilder::CycleDepthAxis(std::size_t axis) const {
  const std::optional<CyclePlaneAxes> plane = CyclePlane(in_.State);
  if (!plane) return false;
  return axis == plane->depth || (!milling_ && axis == kZAxis && Code(kPlaneGroup) == kTurningPlane);
}

// The axis word of a machine coordinate in the output's coordinates: as it
// is after G53, else absolute or incremental by StpMode (the lathe writes
// increments with U, V, W).
std::string PathLineBuilder::OutputAxisWord(std::size_t axis, Real machine) const {
  const char letter = kAxisLetters[axis];
  if (oneShot_ == kMachineCoordinateG) return ValueWord(letter, machine);
  const std::int32_t mode = StpMode();
  if (mode == 2 || (mode != 1 && !AbsoluteProgram())) {
    return ValueWord(milling_ ? letter : kIncrementalLetters[axis], machine - IncrementalReference(axis));
  }
  return ValueWord(letter, AbsoluteOutput(axis, machine));
}

bool PathLineBuilder::CoordinateRelatedBlock() const {
  const auto related = [this](std::int32_t code) {
    if (code == (milling_ ? kMillingCoordinateSetting : kLatheCoordinateSetting)) return true;
    return std::find(kCoordinateRelatedG.begin(), kCoordinateRelatedG.end(), code) != kCoordinateRelatedG.end();
  };
  return related(oneShot_) || std::any_of(shownGCodes_.begin(), shownGCodes_.end(), related);
}

// A value as the program writes it (work coordinates of the local system)
// as a machine coordinate.
Real PathLineBuilder::ProgrammedToMachine(std::size_t axis, Real value) const {
  return in_.State.WorkOffset[axis] + in_.State.LocalOffset[axis] + value;
}

// An absolute output value: work coordinates, in the local system unless
// StpZahyou resolves it; with StpWork in the work system shown first since
// Rewind (before one was shown, the system in force).
Real PathLineBuilder::AbsoluteOutput(std::size_t axis, Real machine) const {
  const MachineState& state = in_.State;
  const OptionsBlock& options = in_.Options;
  Real value = machine - state.WorkOffset[axis];
  if (!options.StpZahyou()) value -= state.LocalOffset[axis];
  const std::int32_t fixedSystem = in_.Fields.WorkCoordShown;
  const std::int32_t system = state.WorkCoordIndex;
  if (options.StpWork() && fixedSystem >= 1 && fixedSystem <= kMaxWorkSystem && system >= 1 &&
      system <= kMaxWorkSystem) {
    value += in_.Offsets.WorkOffsetValue(static_cast<std::size_t>(system), axis) -
             in_.Offsets.WorkOffsetValue(static_cast<std::size_t>(fixedSystem), axis);
  }
  return value;
}

// Where an increment counts from: the tool's position as drawn when
// StpZahyou resolves rotation, else the end point as programmed.
Real PathLineBuilder::IncrementalReference(std::size_t axis) const {
  return in_.Options.StpZahyou() ? in_.State.CurPosMachine[axis] : in_.State.EndPosMachine[axis];
}

void PathLineBuilder::AddArcWords() {
  const std::int32_t motion = Code(kMotionGroup);
  if (motion != 2 && motion != 3) return;
  const MachineState& state = in_.State;
  if (Present('I') || Present('J') || Present('K')) {
    const std::int32_t plane = Code(kPlaneGroup);
    const auto letters = std::find_if(kArcLetters.begin(), kArcLetters.end(),
                                      [plane](const ArcLetters& entry) { return entry.Plane == plane; });
    if (letters == kArcLetters.end()) return;
    const auto& words = in_.Options.StpZahyou() ? state.MotionWords : state.WordTable;
    main_ += ValueWord(letters->First, words[Index(letters->First)]);
    main_ += ValueWord(letters->Second, words[Index(letters->Second)]);
    return;
  }
  if (Present('R')) main_ += ValueWord('R', state.WordTable[Letter('R')]);
}

// The feed; while a cycle is modal F is its parameter (step E), except in
// the blocks the cycle generates.
void PathLineBuilder::AddFeed() {
  const MachineState& state = in_.State;
  if (!Present('F') || (CycleModal() && !state.Flags.CycleRepeatRunning)) return;
  const Real feed = state.ModalRecord[kWordF];
  if (in_.Options.StpMove() && std::fabs(feed - state.PreBlockRecord[kWordF]) < in_.Tolerance) return;
  main_ += "F" + WholeWhenAsked(feed, in_.Options.StpDec() || !state.LetterHasPoint[Letter('F')]);
  in_.State.OutputFlags[kWordF] = true;
}

// The words of a modal canned cycle that is not expanded, as captured.
void PathLineBuilder::AddCycleWords() {
  if (in_.Options.StpKotei() || !CycleModal()) return;
  const MachineState& state = in_.State;
  const auto given = [&](char letter, char parameter) {
    return Present(letter) && !state.CycleParamVacant[Index(parameter)];
  };
  const auto parameter = [&](char letter) { return state.CycleParams[Index(letter)]; };
  if (given('R', 'R')) main_ += ValueWord('R', parameter('R'));
  if (given('Q', 'Q')) main_ += ValueWord('Q', parameter('Q'));
  if (given('F', 'F')) main_ += "F" + WholeWhenAsked(parameter('F'), true);
  // K and L both give the repeat count.
  if (given('L', 'L')) main_ += "L" + NumberText(0, parameter('L'));
  if (given('K', 'L')) main_ += "K" + NumberText(0, parameter('L'));
}

}  // namespace osmet
