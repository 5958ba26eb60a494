#pragma once
// ExecuteBlock: one block of text changes the machine state. Pass 0 executes;
// passes 1 and 2 look at the next blocks for the buffer display and only fill
// their LookAheadInfo record, working on copies so the run state is left
// exactly as it was.
#include <array>
#include <cstddef>
#include <cstdint>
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

 private:
  // The working values of one execution.
  struct Scratch {
    std::size_t pass = 0;
    bool motionPresent = false;
    bool rotationInBlock = false;
    bool failed = false;  // the block is an error: ProgramControlCode -4 at its end
    std::int32_t assignTarget = -1;
    std::array<bool, 3> referenceAxes{};    // axis words of a G28, G29 or G30 return
    std::array<bool, 3> incrementalAxes{};  // lathe U, V, W written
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
  TokenResult SWord(Real value);
  TokenResult TWord(Real value);
  TokenResult AxisWord(std::size_t axis, const PreparedToken& token);
  TokenResult LatheIncrementalWord(std::size_t axis, const PreparedToken& token);
  TokenResult OtherWord(std::size_t letter, const PreparedToken& token);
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
  TPCalc calc_;
  Scratch block_;
};

}  // namespace osmet
