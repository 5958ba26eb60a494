#pragma once
// Everything the interpreter knows about the simulated machine between two
// blocks. A plain value: the run loop rewinds it, the interpreter changes it
// block by block, motion geometry, the path output, the status bar and the
// calculator read it, and a look-ahead pass may work on a copy.
//
// The persistent tables (tool offsets, work offsets, common variables #100-#199
// and #500-#999) are NOT part of this record: they live in PersistentStore
// (persistent_store.h), one instance owned by the application next to the
// machine state and handed by reference to whoever reads or writes them (the
// interpreter, the calculator, the offset dialog). Reasons: Rewind must never
// touch them, and with them outside Rewind cannot; the state stays small enough
// to copy per look-ahead pass (the store is a 53 KB image); and loading and
// saving the data file is a separate job from running a program.
//
// Field names are those of the system's vocabulary (PascalCase); the small
// value types (Vec3, ToolSelection, LocalVariable) use plain lower-case names.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/numbers.h"
#include "base/real.h"
#include "base/vec3.h"
#include "interp/letters.h"
#include "interp/modal_record.h"

namespace osmet {

// The tool word: the tool in the spindle and the prepared tool, each a full
// integer (any tool number, 128 and above included).
struct ToolSelection {
  std::int32_t spindle = 0;
  std::int32_t prepared = 0;

  // A T word. When the T code itself changes the tool (ATC_Type 0) both parts
  // take it; when M06 changes the tool (ATC_Type 1) only the prepared part.
  void SelectTool(std::int32_t tool, bool tCodeChangesTool) {
    prepared = tool;
    if (tCodeChangesTool) spindle = tool;
  }
  // M06: the prepared tool goes into the spindle.
  void ChangeTool() { spindle = prepared; }
  friend bool operator==(const ToolSelection&, const ToolSelection&) = default;
};

// Local variables #1..#33 of one macro level.
inline constexpr std::size_t kMacroLevelCount = 5;  // 0 main program, 1..4 macros
inline constexpr std::size_t kLocalVariableCount = 33;

struct LocalVariable {
  Real value = 0;
  bool vacant = true;
  bool hasPoint = false;  // written with a decimal point
};
using LocalVariableLevel = std::array<LocalVariable, kLocalVariableCount>;
using LocalVariableTable = std::array<LocalVariableLevel, kMacroLevelCount>;

// The G66 call block stored per macro level.
inline constexpr std::size_t kModalCallTextCapacity = 255;  // bytes
struct ModalCallText {
  std::string text;
  bool called = false;
  std::int32_t level = 0;  // macro level at which the stored call last ran
};

// Call depth = SubprogramDepth + MacroLevel, 0..9.
inline constexpr std::size_t kCallDepthCount = 10;

// One entry of the call stack, indexed by call depth.
struct CallFrame {
  std::int32_t CallType = 0;  // 98 subprogram, 65 / 66 macro
  std::int32_t CalledProgram = 0;
  std::int32_t CallerProgram = 0;  // program-list index of the caller
  std::int32_t ReturnLine = 0;
  std::int32_t RepeatCount = 0;
};

// ProgramControlCode, the outcome of a block held in the M slot of WordTable.
inline constexpr std::int32_t kControlNone = -1;
inline constexpr std::int32_t kControlStop = 0;          // M00
inline constexpr std::int32_t kControlOptionalStop = 1;  // M01
inline constexpr std::int32_t kControlEnd = 2;           // M02
inline constexpr std::int32_t kControlEndRewind = 30;    // M30
inline constexpr std::int32_t kControlCall = 98;
inline constexpr std::int32_t kControlReturn = 99;
inline constexpr std::int32_t kControlMacroStop = -2;      // #3006
inline constexpr std::int32_t kControlTargetReached = -3;  // run-to target
inline constexpr std::int32_t kControlError = -4;

// The interpreter passes: 0 executes, 1 and 2 look ahead at the next blocks.
inline constexpr std::size_t kPassCount = 3;
inline constexpr std::size_t kExecutingPass = 0;

struct RunFlags {
  bool ModalChanged = false;
  bool CycleRepeatRunning = false;
  bool GeneratedListRunning = false;
  bool DisplaySuppressed = false;
  bool RunToTargetMode = false;
  bool FastForward = false;
  bool CutterCompOn = false;
  // Per pass: the block held a macro statement or assignment (no snapshot).
  std::array<bool, kPassCount> MacroStatementBlock{};
};

// Run totals: lengths in millimetres, times in minutes. The "other time" is
// MachineState::MachiningTime.
struct RunTotals {
  Real CuttingLength = 0;
  Real RapidLength = 0;
  Real OtherLength = 0;
  Real CuttingTime = 0;
  Real RapidTime = 0;
};

// The word table after Rewind: every letter 0, ProgramControlCode none.
LetterArray<Real> EmptyWordTable();

struct MachineState {
  // A rewound milling state (reference point 0, program 0).
  MachineState();

  // 1-4: modal information.
  ModalValues ModalRecord{};
  ModalValues PreBlockRecord{};
  std::array<ModalValues, kCallDepthCount> ModalSnapshots{};
  std::array<bool, kModalRecordSize> OutputFlags{};

  // 5: run counters and identifiers.
  std::int32_t ProgramIndex = 0;
  std::int32_t WorkCoordIndex = 1;  // 1..6 = G54..G59
  ToolSelection ToolWord;
  Real MachiningTime = 0;  // minutes: dwells, tool changes ("other time")
  RunTotals Totals;

  // 6: positions and offsets.
  Vec3 EndPosMachine;
  Vec3 WorkOffset;
  Vec3 G92Shift;
  Vec3 LocalOffset;
  Vec3 RotationCenter;
  Vec3 CurPosMachine;
  Vec3 RefIntermediate;
  Vec3 RefTarget;

  // 7: nesting counters.
  std::int32_t SubprogramDepth = 0;
  std::int32_t MacroLevel = 0;  // 0..4, the level of the local variables
  std::int32_t ModalCallLevel = 0;

  // 8, 9: local variables and the stored G66 calls.
  LocalVariableTable LocalVariables{};
  std::array<ModalCallText, kMacroLevelCount> ModalCallTexts{};

  // 10: word tables by letter.
  LetterArray<Real> WordTable = EmptyWordTable();
  LetterArray<Real> MotionWords = EmptyWordTable();
  LetterArray<Real> LetterValues{};
  LetterArray<bool> LetterVacant = FilledLetters(true);
  LetterArray<bool> LetterHasPoint{};
  LetterArray<Real> CycleParams{};
  LetterArray<bool> CycleParamVacant = FilledLetters(true);

  // 11: call state.
  std::int32_t CallPendingDepth = -1;
  std::int32_t CallPendingDepthCopy = -1;
  bool CallSpecialFlag = false;
  std::array<CallFrame, kCallDepthCount> CallStack{};

  // 12: run flags.
  RunFlags Flags;

  // SubprogramDepth + MacroLevel.
  std::int32_t CallDepth() const { return SubprogramDepth + MacroLevel; }
  // The modal snapshot of the current call depth (clamped to 0..9).
  const ModalValues& CurrentSnapshot() const;
  ModalValues& CurrentSnapshot();
  // Local variables of the current macro level (clamped to 0..4).
  LocalVariableLevel& CurrentLocals();
  const LocalVariableLevel& CurrentLocals() const;

  Real OneShotG() const { return ModalRecord[kOneShotG]; }

  // The block's outcome, kept in the M slot of WordTable.
  Real ProgramControlCode() const { return WordTable[Letter('M')]; }
  void SetProgramControlCode(std::int32_t code) { WordTable[Letter('M')] = code; }
  // Compared after rounding to the nearest integer, as every code value is.
  // A value equal to the code, or more than a half away from it, needs no
  // rounding (the run loop asks this several times per block).
  bool ProgramControlIs(std::int32_t code) const {
    const Real value = ProgramControlCode();
    if (value == static_cast<Real>(code)) return true;
    if (!(std::fabs(value - static_cast<Real>(code)) <= 0.5L)) return false;
    return RoundHalfEven(value) == static_cast<Real>(code);
  }
};

}  // namespace osmet
