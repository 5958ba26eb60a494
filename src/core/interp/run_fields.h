#pragma once
// The interpreter's per-run fields beside the machine state (kept by the
// drawing module), and the look-ahead records of the three passes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/real.h"
#include "interp/machine_state.h"

namespace osmet {

inline constexpr std::size_t kSpecialCodeCount = 40;

struct RunFields {
  std::vector<std::string> Tokens;        // tokens of the current block
  std::vector<std::string> DisplayWords;  // formatted words for the status display ("F1000.")
  // Whether anyone reads DisplayWords for this block (the path outputs, a
  // display of the block's words); formatting them is skipped otherwise.
  bool DisplayWordsWanted = true;

  // Control flow of the current block; -1 = none.
  std::int32_t IfState = -1;
  std::int32_t WhileState = -1;
  std::int32_t GotoTarget = -1;
  std::int32_t EndNumber = -1;
  std::int32_t DoSkipNumber = -1;
  // After a jump of the block (GOTO, END, DO skip): the row of the program
  // that executes next; -1 = no jump, the next row follows.
  std::int64_t JumpRow = -1;
  // The axis words X, Y, Z written in a G28, G29 or G30 block.
  std::array<bool, 3> ReferenceAxes{};

  // -1 none since Rewind, -2 selected but not yet shown, 1..6 = G54..G59 shown.
  std::int32_t WorkCoordShown = -1;
  bool ArcWordsSeen = false;
  bool AxisLikeWord = false;
  bool ValueFromExpression = false;

  // Stock definition.
  bool StockDefined = false;
  std::array<float, 6> StockBox{};  // max X, Y, Z, then min X, Y, Z (work coordinates)
  double StockPitch = 0;
  std::string StockFile;

  // The macro library "Macro.sys" is loaded into the document: the special
  // codes below are recognised only then.
  bool LibraryLoaded = false;
  // Copies of the options MacroCallNo and MacroCallOn.
  std::array<std::int32_t, kSpecialCodeCount> SpecialCodes{};
  std::array<bool, kSpecialCodeCount> SpecialCodeFlags{};

  std::int32_t RotationPlane = 0;
  Real RotationAngle = 0;
  Real SurfaceSpeed = 0;  // lathe constant surface speed (S x 1000)
  Real MaxSpindle = 0;    // G50 spindle clamp, from RpmMax at Rewind
  Real MaxF = 0;          // feed extremes since Rewind
  Real MinF = 1000000;
  std::int32_t Decimals = 3;  // decimals of formatted values (NCDecimal)
  bool MillingMode = true;    // false while the lathe view is selected
  bool CompCommanded = false;
  bool CycleRGiven = false;
  bool CycleDepthGiven = false;
};

// What a pass found in its block, read by run control and motion geometry.
inline constexpr std::size_t kLookAheadTextCapacity = 80;  // bytes

struct LookAheadInfo {
  std::int32_t ProgramIndex = 0;
  std::int32_t EditorLine = 0;
  bool MotionPresent = false;
  std::int32_t MotionG = 0;
  std::int32_t Plane = 0;
  Vec3 Target;  // machine coordinates, as in WordTable
  Real I = 0;
  Real J = 0;
  Real K = 0;
  Real R = 0;
  std::string DisplayText;  // the tokens joined with blanks
  std::string SecondDisplayText;
};

using LookAheadRecords = std::array<LookAheadInfo, kPassCount>;

}  // namespace osmet
