// The address rules of block execution for every letter but G and the axes.
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>

#include "base/numbers.h"
#include "interp/block_executor.h"

namespace osmet {
namespace {

// True when the token has a character at `position` and LetterIndex accepts it as a letter.
// HandleWord asks about position 1, so a token whose second character is also a letter is recorded
// in the letter tables but skips the address rules.
bool HasLetterAt(const std::string& text, std::size_t position) {
  return text.size() > position && LetterIndex(static_cast<unsigned char>(text[position])).has_value();
}

// The words a modal canned cycle takes as its parameters.
bool IsCycleParameter(char letter) {
  // While a cycle is modal, these letters may be taken by CaptureCycleWord before their own
  // address rule runs. F and Q count here as well as the axis and repeat letters.
  switch (letter) {
    case 'F':
    case 'Q':
    case 'K':
    case 'L':
    case 'P':
    case 'R':
    case 'U':
    case 'V':
    case 'W':
    case 'X':
    case 'Y':
    case 'Z':
      return true;
    default:
      return false;
  }
}

// The only words a look-ahead pass looks at.
bool IsLookAheadWord(char letter) {
  // A look-ahead pass only fills LookAheadInfo and the motion flag, so only the G word, the axes
  // and the arc words need their rules there.
  switch (letter) {
    case 'G':
    case 'X':
    case 'Y':
    case 'Z':
    case 'R':
    case 'I':
    case 'J':
    case 'K':
      return true;
    default:
      return false;
  }
}

}  // namespace

// The letter tables are written before any branch, so argument words and two-letter tokens update
// them too. After that the order is: the program-number line, call-argument mode, two-letter
// tokens, cycle capture, the look-ahead filter, and then one rule per letter.
TokenResult BlockExecutor::HandleWord(const PreparedToken& token) {
  const char letter = token.text.front();
  const std::optional<std::size_t> index = LetterIndex(static_cast<unsigned char>(letter));
  // A character that LetterIndex does not know is passed over without a trace.
  if (!index) return TokenResult::Next();
  const bool executing = block_.pass == kExecutingPass;
  // The number of a program-number line is the program's number, whatever
  // the program letter: never an address word of that letter.
  if (block_.programNumberLine && block_.tokenIndex == 0) {
    return executing ? ProgramNumberWord(token.value) : TokenResult::Next();
  }
  state_.LetterValues[*index] = token.value;
  state_.LetterVacant[*index] = false;
  state_.LetterHasPoint[*index] = token.hasPoint;
  // Once a call has switched the block to argument mode, every later word is an argument and none
  // reaches its address rule.
  if (executing && block_.callArgumentMode) return MacroArgument(*index, token);
  if (HasLetterAt(token.text, 1)) return TokenResult::Next();

  // Capture happens only in pass 0, while a cycle other than G80 is modal and no cycle repeat is
  // running. A nullopt from CaptureCycleWord lets the word go on to the rules below.
  if (executing && CycleModal() && !state_.Flags.CycleRepeatRunning && IsCycleParameter(letter)) {
    if (const std::optional<TokenResult> captured = CaptureCycleWord(*index, token)) return *captured;
  }
  if (!executing && !IsLookAheadWord(letter)) return TokenResult::Next();

  const Real value = token.value;
  switch (letter) {
    case 'A':
    case 'B':
    case 'C':
      return RotaryWord(*index, value);
    case 'D':
    case 'E':
    case 'H':
      return OffsetNumberWord(*index, value);
    case 'F':
      return FeedWord(value);
    case 'G':
      return GWord(value);
    case 'I':
    case 'J':
    case 'K':
    case 'R':
      return ArcWord(*index, value);
    case 'L':
      return LWord(value);
    case 'M':
      return MWord(value);
    case 'N':
      // N is recorded in the modal record but never displayed.
      state_.ModalRecord[kWordN] = value;
      return TokenResult::Next();
    case 'O':
      return ProgramNumberWord(value);
    case 'P':
      return PWord(value);
    case 'S':
      return SWord(value);
    case 'T':
      return TWord(value);
    case 'U':
    case 'V':
    case 'W':
      // On a milling machine U, V and W are ordinary words. On a lathe their offset from U picks
      // the axis: W gives 2, the Z axis.
      if (Milling()) return OtherWord(*index, token);
      return LatheIncrementalWord(*index - Letter('U'), token);
    case 'X':
    case 'Y':
    case 'Z':
      return AxisWord(*index - Letter('X'), token);
    default:
      return OtherWord(*index, token);
  }
}

TokenResult BlockExecutor::ProgramNumberWord(Real value) {
  state_.ModalRecord[kWordO] = value;
  return TokenResult::Next();
}

TokenResult BlockExecutor::OtherWord(std::size_t letter, const PreparedToken& token) {
  state_.WordTable[letter] = token.value;
  if (token.text.size() >= 2) Display(token.text.front(), token.value);
  return TokenResult::Next();
}

TokenResult BlockExecutor::RotaryWord(std::size_t letter, Real value) {
  const std::size_t slot = kWordA + (letter - Letter('A'));
  // PreBlockRecord is the snapshot taken at block start, so two A words in one block both add to
  // the old value. With A10 before a G91 block, A5 stores and shows 15. Incremental() is false on
  // a lathe.
  state_.ModalRecord[slot] = Incremental() ? state_.PreBlockRecord[slot] + value : value;
  Display(static_cast<char>('A' + letter), state_.ModalRecord[slot]);
  return TokenResult::Next();
}

TokenResult BlockExecutor::OffsetNumberWord(std::size_t letter, Real value) {
  const char name = static_cast<char>('A' + letter);
  const std::size_t slot = name == 'D' ? kWordD : name == 'E' ? kWordE : kWordH;
  state_.ModalRecord[slot] = value;
  DisplayWhole(name, value);
  return TokenResult::Next();
}

TokenResult BlockExecutor::FeedWord(Real value) {
  state_.ModalRecord[kWordF] = value;
  // MaxF and MinF widen to take in every F seen, executed or not.
  if (value > fields_.MaxF) fields_.MaxF = value;
  if (value < fields_.MinF) fields_.MinF = value;
  Display('F', value);
  return TokenResult::Next();
}

TokenResult BlockExecutor::ArcWord(std::size_t letter, Real value) {
  const char name = static_cast<char>('A' + letter);
  const bool executing = block_.pass == kExecutingPass;
  // In a block with rotation, R is the angle, not a radius. With option G68Op it is added to the
  // current angle; otherwise it replaces it. A look-ahead pass ignores it.
  if (name == 'R' && block_.rotationInBlock) {
    if (executing) {
      fields_.RotationAngle = ops_.Options().G68Op() ? fields_.RotationAngle + value : value;
      Display('R', value);
    }
    return TokenResult::Next();
  }
  // In a G10 block I, J, K and R are data: they are shown, not stored as arc words.
  if (executing && OneShot() == 10) {
    Display(name, value);
    return TokenResult::Next();
  }
  if (executing) state_.WordTable[letter] = value;
  LookAheadInfo& record = lookAhead_[block_.pass];
  (name == 'I' ? record.I : name == 'J' ? record.J : name == 'K' ? record.K : record.R) = value;
  block_.motionPresent = true;
  // ArcWordsSeen is reset at each block start, so it marks arc words only for the current block.
  // While a cycle is modal, arc words are recorded but not shown.
  if (executing && !CycleModal()) {
    fields_.ArcWordsSeen = true;
    Display(name, value);
  }
  return TokenResult::Next();
}

TokenResult BlockExecutor::PWord(Real value) {
  // A dwell P is divided by 1000 and by 60: P1500 adds 0.025 to the machining time.
  if (OneShot() == 4) {
    state_.MachiningTime += value / 1000 / 60;
    DisplayWhole('P', value);
    return TokenResult::Next();
  }
  state_.WordTable[Letter('P')] = value;
  // A P that belongs to a call or a return block is stored but not shown.
  if (!state_.ProgramControlIs(kControlCall) && !state_.ProgramControlIs(kControlReturn)) DisplayWhole('P', value);
  return TokenResult::Next();
}

// A repeat count (M98, a canned cycle) or the data kind of G10: shown, as a
// whole number, only in a G10 block.
TokenResult BlockExecutor::LWord(Real value) {
  state_.WordTable[Letter('L')] = value;
  if (OneShot() == 10) DisplayWhole('L', value);
  return TokenResult::Next();
}

TokenResult BlockExecutor::MWord(Real value) {
  // MCodeCall may rewrite `value`: 98 for a special code, -1 when the code is consumed. A call
  // that stops the token flow returns here.
  if (const TokenResult call = MCodeCall(value); call.flow != BlockFlow::Continue) return call;
  // An error recorded for the block keeps ProgramControlCode at -4.
  if (value >= 0 && !block_.failed) state_.WordTable[Letter('M')] = value;
  if (std::fabs(value - 6) < Tolerance() && ops_.Options().ATC_Type() == 1) {
    ToolChange();
    state_.ToolWord.ChangeTool();
  }
  // The -1 of a consumed special code leaves the modal record and the display as they were.
  if (std::fabs(value + 1) < Tolerance()) return TokenResult::Next();
  state_.ModalRecord[kWordM] = value;
  if (!state_.ProgramControlIs(kControlCall) && !state_.ProgramControlIs(kControlReturn)) DisplayWhole('M', value);
  return TokenResult::Next();
}

void BlockExecutor::ToolChange() {
  // No tool in the spindle means no change: no colour step and no ATC time.
  if (state_.ToolWord.spindle == 0) return;
  host_.AdvanceLineColour();
  state_.MachiningTime += ops_.Options().ATC() / 60;
}

TokenResult BlockExecutor::SWord(Real value) {
  // On a lathe, S in a G50 block is the spindle limit, not a speed.
  if (!Milling() && OneShot() == 50) {
    fields_.MaxSpindle = value;
    DisplayWhole('S', value);
    return TokenResult::Next();
  }
  state_.ModalRecord[kWordS] = value;
  // Under G96 S is a surface speed, and the speed stored is that speed ×1000 / π / |X|, truncated
  // and held to MaxSpindle. For example, S200 at X50 gives 1273; with MaxSpindle 1000 it gives
  // 1000. At an X below tolerance MaxSpindle is used. The display keeps the written S.
  if (!Milling() && state_.ModalRecord.CodeIs(kSurfaceSpeedGroup, 96)) {
    fields_.SurfaceSpeed = value * 1000;
    const Real diameter = std::fabs(state_.CurPosMachine.x);
    Real speed = fields_.MaxSpindle;
    if (diameter >= Tolerance()) {
      const Real truncated = std::trunc(fields_.SurfaceSpeed / std::numbers::pi_v<Real> / diameter);
      if (truncated < speed) speed = truncated;
    }
    state_.ModalRecord[kWordS] = speed;
  }
  DisplayWhole('S', value);
  return TokenResult::Next();
}

TokenResult BlockExecutor::TWord(Real value) {
  // A fraction is cut off, and a value outside int32 becomes tool 0.
  const std::int32_t tool = TruncToInt32(value).value_or(0);
  // The T-code call leaves the tool to the called program.
  if (const std::optional<TokenResult> call = TCodeCall(value)) {
    if (call->flow != BlockFlow::Continue) return *call;
  } else if (ops_.Options().ATC_Type() == 1) {
    state_.ToolWord.SelectTool(tool, false);
  } else {
    ToolChange();
    state_.ToolWord.SelectTool(tool, true);
  }
  state_.ModalRecord[kWordT] = tool;
  DisplayWhole('T', value);
  return TokenResult::Next();
}

}  // namespace osmet
