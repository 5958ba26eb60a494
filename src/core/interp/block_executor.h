#pragma once
// ExecuteBlock: one block of text changes the machine state. Pass 0 executes;
// passes 1 and 2 look at the next blocks for the buffer display and only fill
// their LookAheadInfo record, working on copies so the run state is left
// exactly as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interp/block_outcome.h"
#include "interp/calc.h"
#include "interp/interp_host.h"
#include "interp/lexer_outcome.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/program_lines.h"
#include "interp/run_fields.h"
#include "interp/token_checks.h"
#include "options/osmet_op.h"

namespace osmet {

class BlockExecutor {
 public:
  BlockExecutor(MachineState& state, RunFields& fields, PersistentStore& store, TOsmetOp& ops, InterpreterHost& host,
                LookAheadRecords& lookAhead);

  // Executes (pass 0) or looks at (pass 1, 2) one block. The result is
  // MotionPresent: the block carries motion for motion geometry.
  bool ExecuteBlock(std::string_view text, std::size_t pass);

  // The run loop's step over editor line `row` (current_line.cpp). With
  // `execute` the line runs in pass 0 into LookAheadInfo[0]; without (the
  // display after a jump) it is only looked at, in pass 1, and the record is
  // copied into record 0. With option ShowBuffer the next two lines are
  // looked at in passes 1 and 2, each starting from the record before it.
  bool ExecuteCurrentLine(bool execute, const ProgramLines& lines, std::size_t row);

  // The program whose lines the jumps of a block search, and the row of the
  // block; set by ExecuteCurrentLine. Without lines every jump target is
  // missing. `lines` must outlive its use.
  void SetProgramPosition(const ProgramLines* lines, std::size_t row) {
    lines_ = lines;
    row_ = row;
  }

 private:
  // The working values of one execution.
  struct Scratch {
    std::size_t pass = 0;
    bool motionPresent = false;
    bool rotationInBlock = false;
    bool failed = false;  // the block is an error: ProgramControlCode -4 at its end
    std::int32_t assignTarget = -1;
    std::array<bool, 3> incrementalAxes{};  // lathe U, V, W written
    std::size_t tokenIndex = 0;             // index in fields_.Tokens of the token being handled
    bool callArgumentMode = false;          // the rest of the block supplies macro-call arguments
    bool specialCallMade = false;           // a special code turned the block into a call
    bool programNumberLine = false;         // the block is the first line of a program
  };

  bool RunBlock(std::string_view text, std::size_t pass);
  TokenResult HandleToken(const PreparedToken& token);
  TokenResult HandleWord(const PreparedToken& token);
  void FinishExecutedBlock();
  void ShowError(const InterpreterMessage& message);

  // Address rules (address_rules.cpp, g_word_rules.cpp, axis_rules.cpp).
  TokenResult RotaryWord(std::size_t letter, Real value);
  TokenResult OffsetNumberWord(std::size_t letter, Real value);
  TokenResult FeedWord(Real value);
  TokenResult GWord(Real value);
  TokenResult ArcWord(std::size_t letter, Real value);
  TokenResult MWord(Real value);
  TokenResult PWord(Real value);
  TokenResult LWord(Real value);
  TokenResult SWord(Real value);
  TokenResult TWord(Real value);
  TokenResult AxisWord(std::size_t axis, const PreparedToken& token);
  TokenResult LatheIncrementalWord(std::size_t axis, const PreparedToken& token);
  TokenResult OtherWord(std::size_t letter, const PreparedToken& token);
  TokenResult ProgramNumberWord(Real value);
  void ReferenceReturnWord(std::size_t axis, Real value, bool incremental);
  std::optional<Vec3> ReferencePoint(std::int32_t code) const;
  void ApplyG(std::int32_t code);
  // G10 at the end of its block (data_setting.cpp); the error, if any.
  std::optional<InterpreterMessage> DataSetting();
  std::int32_t DataSettingL() const;
  std::optional<std::int32_t> WrittenWord(char letter) const;
  // G68 modal: the block's target and arc vector turned about the centre.
  void RotateTarget();
  void SelectWorkCoordinate(std::int32_t code);
  void ToolChange();
  // "(DRAW-OFFSET)": the radius of the spindle tool marked at the position.
  void DrawToolRadius();

  // ---- Macro statements: IF, THEN, GOTO, WHILE, DO, END (control_flow.cpp)
  // The checks and effects of a macro keyword token (pass 0; the look-ahead
  // passes skip them). The following tokens are fields_.Tokens after
  // block_.tokenIndex.
  TokenResult MacroStatement(const PreparedToken& token);
  // The jumps of the block (GOTO target, END, DO after a false WHILE): on
  // success fields_.JumpRow is the row that executes next; the error when a
  // search fails.
  std::optional<InterpreterMessage> PerformJumps();

  // ---- Call set-up: M98, M99, G65, G66, G67, arguments, special codes (call_setup.cpp)
  // Start of an executed block: nothing set up yet. The call state is
  // remembered at the block's first change of it (SaveCallState), so that a
  // block that fails leaves it as it was.
  void BeginCallSetUp();
  // A failed block: the call state as before the block.
  void UndoCallSetUp();
  // A word of a block in CallArgumentMode: stored as an argument of the call.
  TokenResult MacroArgument(std::size_t letter, const PreparedToken& token);
  // End of block: the calls of the block are completed (G66 text stored,
  // call-stack entry of the new depth filled).
  void CompleteCalls();
  // G65, G66 and G67 written as G words.
  TokenResult MacroCallCode(std::int32_t code);
  // The G65 (or, `modal`, the G66) rule: nesting check, argument mode.
  TokenResult BeginMacroCall(bool modal);
  // The M98 rule, also for row-0 special codes and the T-code call.
  TokenResult SubprogramCall();
  // A block sets up one call at most; later call words of it are ignored.
  bool CallSetUpInBlock() const { return call_.subprogram || call_.macro || call_.modal; }
  // Called before the block's first change of the call state.
  void SaveCallState();
  // End of a G66 block: its call text stored at the current macro level.
  void StoreModalCall();
  // Special codes (special_codes.cpp): library loaded, no special call
  // pending, no call set up yet in the block.
  bool SpecialCodesActive() const;
  // A G word taken over by a special code: the result of the call set-up.
  std::optional<TokenResult> SpecialGCode(Real value);
  // The call rules of an M word before its address rule: a special code
  // (the value becomes 98, or -1 when the code is consumed) and M98.
  TokenResult MCodeCall(Real& value);
  // The T-code call of option TCodeSub; nullopt when the T word is a tool.
  std::optional<TokenResult> TCodeCall(Real value);
  // A special code that makes a G65-style (or, `modal`, G66-style) call of
  // `program`.
  TokenResult SpecialMacroCall(std::int32_t program, bool modal, bool entryFlag);
  // The second argument form: I, J, K sets from #4 on.
  struct ArgumentSets {
    std::int32_t set = -1;  // no I, J or K yet
    std::size_t lastAxis = 0;
    // The variable of I (0), J (1) or K (2); nullopt beyond #33.
    std::optional<std::int32_t> Next(std::size_t axis);
  };
  struct CallBlock {
    bool subprogram = false;  // the M98 rule applied
    bool macro = false;       // the G65 rule applied
    bool modal = false;       // the G66 rule applied
    // The called program when a special code or the first P of a call
    // block chose it.
    std::optional<std::int32_t> program;
    ArgumentSets argumentSets;
    // G66 call text: tokens written differently from the block (G65 for the
    // G66, arguments with their expressions evaluated), by token index.
    std::vector<std::pair<std::size_t, std::string>> callText;
    // The state before the block's first change of the call state (held
    // apart: most blocks change nothing, and resetting the record per block
    // must stay cheap).
    std::unique_ptr<MachineState> before;
  };
  CallBlock call_;

  // ---- Canned cycles: selection and capture of the cycle words (cycle_capture.cpp)
  // A word while a cycle is modal: the capture's result when the word ends
  // its token, nullopt when it goes on through the address rules.
  std::optional<TokenResult> CaptureCycleWord(std::size_t letter, const PreparedToken& token);
  // G73, G74, G76-G79, G81-G89.
  void SelectCycle(std::int32_t code);
  // X, Y, Z while a cycle is modal: the depth word ends its token.
  std::optional<TokenResult> CaptureCycleAxis(std::size_t axis, Real value);
  // A captured word is displayed unless option StpKotei shows the cycle as moves.
  void DisplayCycleWord(char letter, Real value);

  void Display(char letter, Real value);
  void DisplayWhole(char letter, Real value);
  bool Milling() const { return fields_.MillingMode; }
  bool Incremental() const;
  bool CycleModal() const;
  std::int32_t OneShot() const;
  Real Tolerance() const { return ops_.DecimalTolerance(); }

  MachineState& state_;
  RunFields& fields_;
  PersistentStore& store_;
  TOsmetOp& ops_;
  InterpreterHost& host_;
  LookAheadRecords& lookAhead_;
  const ProgramLines* lines_ = nullptr;
  std::size_t row_ = 0;
  TPCalc calc_;
  Scratch block_;
};

}  // namespace osmet
