// The two blocks of a reference-point return.
#include "interp/reference_return.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/numbers.h"
#include "interp/g_code_table.h"
#include "interp/letters.h"
#include "interp/modal_record.h"

namespace osmet {
namespace {

constexpr std::array<char, 3> kAxisLetters{'X', 'Y', 'Z'};

// G28 and G29 always return; G30 only to the points 2 to 4 (P not written
// means point 2).
bool ReturnsToAPoint(const MachineState& state) {
  const std::optional<std::int32_t> code = state.ModalRecord.Code(kOneShotG);
  if (code == 28 || code == 29) return true;
  if (code != 30) return false;
  const std::size_t p = Letter('P');
  if (state.LetterVacant[p]) return true;
  const std::optional<std::int32_t> point = RoundToInt32(state.LetterValues[p]);
  return point >= 2 && point <= 4;
}

std::string AxisWords(const Vec3& point, const RunFields& fields) {
  std::string words;
  for (std::size_t axis = 0; axis < kAxisLetters.size(); ++axis) {
    if (fields.ReferenceAxes[axis]) words += kAxisLetters[axis] + NumberText(-fields.Decimals, point[axis]);
  }
  return words;
}

std::string GWord(Real code) { return "G" + NumberText(0, code); }

// The final move, in machine coordinates for every return (the target of a
// G29 is a machine position too). It restores the motion modal value and,
// in milling, the distance mode that the intermediate move replaced. A
// motion code whose G word ends its block (the lathe's G92 thread cycle)
// goes after the axis words so that they still count.
std::string FinalMove(const MachineState& state, const RunFields& fields) {
  const Real motion = state.ModalRecord[kMotionGroup];
  std::string modes;
  if (fields.MillingMode) modes = GWord(state.ModalRecord[kDistanceGroup]);
  const std::string axes = AxisWords(state.RefTarget, fields);
  const std::int32_t motionCode = RoundToInt32(motion).value_or(0);
  if (GCodeAction(motionCode, fields.MillingMode) == GAction::LatheThreadCycle) {
    return "G53" + modes + axes + GWord(motion);
  }
  return "G53" + GWord(motion) + modes + axes;
}

}  // namespace

std::vector<std::string> ReferenceReturnBlocks(const MachineState& state, const RunFields& fields) {
  const bool anyAxis = fields.ReferenceAxes[0] || fields.ReferenceAxes[1] || fields.ReferenceAxes[2];
  if (!anyAxis || !ReturnsToAPoint(state)) return {};
  const std::string intermediate = fields.MillingMode ? "G0G90" : "G0";
  return {intermediate + AxisWords(state.RefIntermediate, fields), FinalMove(state, fields)};
}

}  // namespace osmet
