#pragma once
// TPCalc: the macro calculator. Evaluates bracketed expressions of custom
// macro B to a number text, reads variables (locals, commons, tool offsets,
// system variables) and assigns them with their side effects.
//
// The calculator works on the state it is built over: the application builds
// one over the live state; a look-ahead pass may build its own over copies
// (construction is cheap, it only keeps references).
//
// Modes: 0 is the executing pass; an error there is shown through the host
// (error box) and sets ProgramControlCode to -4. Any other mode is silent: an
// error only aborts the call, and the value is 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "base/real.h"
#include "interp/calc_program.h"
#include "interp/calc_value.h"
#include "interp/interp_host.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "interp/tool_offset_variables.h"
#include "options/options_block.h"

namespace osmet {

inline constexpr int kCalcExecutingMode = 0;

// The outcome of Evaluate.
struct EvalResult {
  // The value formatted with at most 7 decimals, trailing zeros removed and
  // the decimal point kept ("7.", "2.5", "-1."); empty when the evaluation
  // failed.
  std::string text;
  Real value = 0;              // 0 when the evaluation failed
  bool vacant = false;         // the value is a vacant variable (also VacantResult())
  std::optional<MsgId> error;  // set when the evaluation failed

  bool Ok() const { return !error; }
  explicit operator bool() const { return Ok(); }
};

class TPCalc {
 public:
  TPCalc(MachineState& state, RunFields& fields, PersistentStore& store, const OptionsBlock& options,
         InterpreterHost& host);

  // Evaluates an expression (Shift-JIS bytes; blanks allowed, names in any
  // case): "[#1+2*SIN[30]]", "#1", "-[#2/3]". Sets the run field
  // ValueFromExpression. Sets VacantResult, LastVariable, ZeroVariableRead.
  EvalResult Evaluate(std::string_view text, int mode);

  // Reads a variable, setting VacantResult, ZeroVariableRead and LastVariable.
  // nullopt for an unsupported number ("未サポートの変数です！" in mode 0, with
  // ProgramControlCode -4); callers of a silent mode take it as 0.
  std::optional<Real> ReadVariable(std::int32_t number, int mode);

  // Assigns a value to a variable; the value is vacant when VacantResult is
  // set. Returns whether the block may go on (false: refused, or a macro
  // alarm or stop).
  bool Assign(std::int32_t number, int mode, Real value);

  // The ATAN syntax (option ATAN_Op, 0..4; other values count as 0) and
  // whether the two-argument ATAN returns 0..360 (option AtanRet).
  int AtanFormat() const;
  bool AtanFullCircle() const;

  // The number of the last variable read; -1 after any operator and at the
  // start of every block (ClearLastVariable).
  std::int32_t LastVariable() const { return lastVariable_; }
  void ClearLastVariable() { lastVariable_ = -1; }

  // The value just produced is vacant. The executor clears it per token and
  // sets it before an assignment of a value that is vacant.
  bool VacantResult() const { return vacantResult_; }
  void SetVacantResult(bool vacant) { vacantResult_ = vacant; }

  // The last variable read was #0.
  bool ZeroVariableRead() const { return zeroVariableRead_; }

 private:
  // Runs a parsed expression; raises CalcError.
  CalcValue Run(const CalcProgram& program);
  // Reads a variable and notes the read (VacantResult, ZeroVariableRead,
  // LastVariable); raises CalcError for an unsupported number.
  CalcValue ReadValue(std::int32_t number);
  CalcValue LookUp(std::int32_t number) const;
  ToolOffsetLayout Layout() const;

  void AssignToolOffset(const ToolOffsetVariable& variable, int mode, Real value);
  void AssignWorkOffset(std::int32_t number, Real value);
  bool AssignAlarm(int mode, Real value);
  bool AssignStop(int mode, Real value);
  void AssignDisplaySuppression(Real value);

  // In mode 0: sets ProgramControlCode (an error already recorded for the
  // block stays) and shows the message. Other modes are silent.
  void Report(const InterpreterMessage& message, int mode, std::int32_t controlCode);

  MachineState& state_;
  RunFields& fields_;
  PersistentStore& store_;
  const OptionsBlock& options_;
  InterpreterHost& host_;

  std::int32_t lastVariable_ = -1;
  bool vacantResult_ = false;
  bool zeroVariableRead_ = false;
};

}  // namespace osmet
