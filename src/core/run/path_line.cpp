// BuildPathLine: the blocks without a line, the shown words, and the helpers
// the motion words share.
#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"
#include "interp/letters.h"
#include "interp/modal_record.h"
#include "run/path_line_builder.h"

namespace osmet {
namespace {

constexpr std::int32_t kNoCycle = 80;
constexpr std::int32_t kAbsoluteG = 90;
constexpr std::int32_t kIncrementalG = 91;
constexpr std::int32_t kRotationG = 68;
constexpr std::int32_t kLocalCoordinateG = 52;
constexpr std::int32_t kLatheCoordinateG = 50;
constexpr std::int32_t kDataSettingG = 10;
constexpr std::int32_t kFirstWorkSystemG = 54;
constexpr std::int32_t kLastWorkSystemG = 59;

// A macro call appears in the paths as the blocks it executes.
constexpr bool IsMacroCallCode(std::int32_t code) { return code == 65 || code == 66; }

// The words that steps B to E write for a block with motion.
constexpr std::string_view kMotionBlockLetters = "XYZIJKRFQL";

// The value of a shown word ("X10.5" -> 10.5); nullopt for a text that is
// not a number.
std::optional<Real> ShownValue(std::string_view word) {
  try {
    const LeadingNumber number = ParseLeadingNumber(word.substr(1));
    if (number.next == 0) return std::nullopt;
    return number.value;
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

std::optional<std::int32_t> ShownCode(std::string_view word) {
  const std::optional<Real> value = ShownValue(word);
  return value ? RoundToInt32(*value) : std::nullopt;
}

bool HasPoint(std::string_view word) { return word.find('.') != std::string_view::npos; }

std::string CodeWord(char letter, std::int32_t code) { return letter + NumberText(0, code); }

}  // namespace

std::string BuildPathLine(const PathLineInput& input) {
  if (input.Fields.DisplayWords.empty()) return {};
  PathLineBuilder builder(input);
  if (builder.Suppressed()) return {};
  builder.AddShownWords();
  if (input.MotionPresent) builder.AddMotionWords();
  return builder.Line();
}

PathLineBuilder::PathLineBuilder(const PathLineInput& input)
    : in_(input), milling_(input.Fields.MillingMode), oneShot_(RoundToInt32(input.State.OneShotG()).value_or(-1)) {
  for (const std::string& word : in_.Fields.DisplayWords) {
    if (word.empty() || word.front() != 'G') continue;
    if (const std::optional<std::int32_t> code = ShownCode(word)) shownGCodes_.push_back(*code);
  }
}

bool PathLineBuilder::Suppressed() const {
  const OptionsBlock& options = in_.Options;
  const RunFlags& flags = in_.State.Flags;
  if (options.StpZahyou()) {
    // The resolved coordinates already carry the local system and rotation.
    const bool rotationChanged = Code(kRotationGroup) != PreCode(kRotationGroup) || Shows(kRotationG);
    if (rotationChanged || oneShot_ == kLocalCoordinateG || (!milling_ && oneShot_ == kLatheCoordinateG)) return true;
  }
  if (flags.CycleRepeatRunning && !options.StpKotei()) return true;
  if (flags.GeneratedListRunning && !options.StpRef()) return true;
  return options.StpRef() && IsReferenceReturn(oneShot_);
}

void PathLineBuilder::AddShownWords() {
  for (const std::string& word : in_.Fields.DisplayWords) {
    if (word.empty()) continue;
    switch (word.front()) {
      case 'M':
        mPart_ += word;
        break;
      case 'G':
        if (const std::optional<std::string> text = GWordText(word)) main_ += *text;
        break;
      default:
        main_ += in_.MotionPresent ? WordInMotionBlock(word) : WordInStillBlock(word);
        break;
    }
  }
}

std::optional<std::string> PathLineBuilder::GWordText(std::string_view word) {
  const std::optional<std::int32_t> code = ShownCode(word);
  if (!code) return std::string(word);
  if (*code >= 0 && *code <= 3) return MotionCodeWord(*code);
  if (milling_ && (*code == kAbsoluteG || *code == kIncrementalG)) return DistanceCodeWord(*code);
  if (IsMacroCallCode(*code)) return std::nullopt;
  const std::int32_t fixedSystem = in_.Fields.WorkCoordShown;
  if (in_.Options.StpWork() && fixedSystem >= 1 && fixedSystem <= 6 && *code >= kFirstWorkSystemG &&
      *code <= kLastWorkSystemG && *code != kFirstWorkSystemG - 1 + fixedSystem) {
    // Every point is written in the fixed system: another system must not
    // be selected on the machine.
    return std::nullopt;
  }
  return std::string(word);
}

// G0 to G3: only the code that took effect, and with StpMove only when it
// changes the motion mode.
std::optional<std::string> PathLineBuilder::MotionCodeWord(std::int32_t code) {
  if (code != Code(kMotionGroup)) return std::nullopt;
  bool& written = in_.State.OutputFlags[kMotionGroup];
  if (in_.Options.StpMove() && code == PreCode(kMotionGroup) && written) return std::nullopt;
  written = true;
  return CodeWord('G', code);
}

// G90 / G91 in milling: written as the output's distance mode (StpMode 1
// absolute, 2 incremental, 0 as programmed); the first one after Rewind
// always, later ones when they change the mode.
std::optional<std::string> PathLineBuilder::DistanceCodeWord(std::int32_t code) {
  const std::int32_t mode = StpMode();
  const std::int32_t written = mode == 1 ? kAbsoluteG : mode == 2 ? kIncrementalG : code;
  bool& mark = in_.State.OutputFlags[kDistanceGroup];
  if (!mark) {
    mark = true;
    return CodeWord('G', written);
  }
  if (mode == 1 || mode == 2 || PreCode(kDistanceGroup) == code) return std::nullopt;
  return CodeWord('G', written);
}

std::string PathLineBuilder::WordInMotionBlock(std::string_view word) const {
  const char letter = word.front();
  if (kMotionBlockLetters.find(letter) != std::string_view::npos) return {};
  if (in_.Options.StpDec() && HasPoint(word)) {
    if (const std::optional<Real> value = ShownValue(word)) return letter + NumberText(0, *value * 1000);
  }
  return std::string(word);
}

// A block without motion: the words as shown (a word written without a
// point shows the value it was read as, so "G04 X1000" keeps its one-second
// dwell as "X1."), thousandths with StpDec, and the repeat count of a modal
// canned cycle as a whole number.
std::string PathLineBuilder::WordInStillBlock(std::string_view word) const {
  const char letter = word.front();
  const MachineState& state = in_.State;
  if ((letter == 'K' || letter == 'L') && oneShot_ != kDataSettingG && CycleModal() &&
      !state.CycleParamVacant[Letter('L')]) {
    return letter + NumberText(0, state.CycleParams[Letter('L')]);
  }
  if (in_.Options.StpDec() && HasPoint(word)) {
    if (const std::optional<Real> value = ShownValue(word)) {
      return letter == 'F' ? "F" + WholeWhenAsked(*value, true) : letter + NumberText(0, *value * 1000);
    }
  }
  return std::string(word);
}

bool PathLineBuilder::Shows(std::int32_t gCode) const {
  return std::find(shownGCodes_.begin(), shownGCodes_.end(), gCode) != shownGCodes_.end();
}

std::int32_t PathLineBuilder::Code(std::size_t index) const {
  return RoundToInt32(in_.State.ModalRecord[index]).value_or(-1);
}

std::int32_t PathLineBuilder::PreCode(std::size_t index) const {
  return RoundToInt32(in_.State.PreBlockRecord[index]).value_or(-1);
}

bool PathLineBuilder::Present(char letter) const {
  return !in_.State.LetterVacant[LetterIndex(static_cast<unsigned char>(letter)).value()];
}

bool PathLineBuilder::CycleModal() const { return Code(kCycleGroup) != kNoCycle; }

bool PathLineBuilder::AbsoluteProgram() const { return !milling_ || Code(kDistanceGroup) == kAbsoluteG; }

std::int32_t PathLineBuilder::StpMode() const { return in_.Options.StpMode(); }

std::string PathLineBuilder::ValueWord(char letter, Real value) const {
  if (in_.Options.StpDec()) return letter + NumberText(0, value * 1000);
  return letter + NumberText(-in_.Fields.Decimals, value);
}

std::string PathLineBuilder::WholeWhenAsked(Real value, bool withoutPoint) const {
  if (withoutPoint && std::fabs(value - RoundHalfEven(value)) < in_.Tolerance) return NumberText(0, value);
  return NumberText(-in_.Fields.Decimals, value);
}

}  // namespace osmet
