// TPCalc: reading and assigning variables.
//
//   #0                 always vacant
//   #1-#33             locals of the current macro level
//   #100-#199, #500-#999  commons (persistent, with vacant flags)
//   #2001-#2800, #10001-#13999  tool offsets (tool_offset_variables.h)
//   #3000              macro alarm (write), #3001 #3002 #3004 accepted,
//   #3003              display suppression, #3006 stop by the macro (write)
//   #4001-#4320, #5001-#5326  modal values and positions (system_variables.h);
//                      #5201-#5326 work offsets are also written

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/numbers.h"
#include "interp/calc.h"
#include "interp/calc_error.h"
#include "interp/call_stack.h"
#include "interp/system_variables.h"
#include "interp/work_offsets.h"

namespace osmet {
namespace {

constexpr std::int32_t kNullVariable = 0;
constexpr std::int32_t kLastLocal = static_cast<std::int32_t>(kLocalVariableCount);
constexpr std::int32_t kAlarmVariable = 3000;
constexpr std::int32_t kDisplaySuppressionVariable = 3003;
constexpr std::int32_t kStopVariable = 3006;
constexpr std::int32_t kFirstWorkOffsetVariable = 5201;
constexpr std::int32_t kLastAlarmNumber = 999;
constexpr std::int32_t kMacroTypeSixteenM = 1;
constexpr std::int32_t kIncrementalG = 91;

enum class StpMode : std::int32_t { FollowModal = 0, Absolute = 1, Incremental = 2 };

bool IsLocal(std::int32_t number) { return number >= 1 && number <= kLastLocal; }

bool RoundsTo(Real value, std::int32_t integer) { return RoundToInt32(value) == integer; }

}  // namespace

ToolOffsetLayout TPCalc::Layout() const {
  return {fields_.MillingMode, options_.G10Type(), options_.MacroType() == kMacroTypeSixteenM};
}

CalcValue TPCalc::LookUp(std::int32_t number) const {
  if (number == kNullVariable) return {0, true, number};
  if (IsLocal(number)) {
    const LocalVariable& local = state_.CurrentLocals()[static_cast<std::size_t>(number - 1)];
    return {local.vacant ? 0 : local.value, local.vacant, number};
  }
  if (PersistentStore::IsCommonVariable(number)) {
    const CommonValue common = store_.CommonVariable(number);
    return {common.vacant ? 0 : common.value, common.vacant, number};
  }
  if (const auto tool = FindToolOffsetVariable(number, Layout())) {
    return {store_.ToolOffset(tool->record, tool->slot), false, number};
  }
  if (number == kDisplaySuppressionVariable) return {state_.Flags.DisplaySuppressed ? Real{1} : Real{0}, false, number};
  if (const auto system = FindSystemVariable(number)) {
    const SystemVariableSources sources{state_, store_, fields_.MillingMode, fields_.Decimals};
    return {ReadSystemVariable(*system, sources), false, number};
  }
  throw CalcError{MsgId::UnsupportedVariable};
}

CalcValue TPCalc::ReadValue(std::int32_t number) {
  const CalcValue value = LookUp(number);
  zeroVariableRead_ = number == kNullVariable;
  if (number != kNullVariable) lastVariable_ = number;
  vacantResult_ = value.vacant;
  return value;
}

std::optional<Real> TPCalc::ReadVariable(std::int32_t number, int mode) {
  try {
    return ReadValue(number).value;
  } catch (const CalcError& error) {
    vacantResult_ = false;
    Report(MakeInterpreterMessage(error.id), mode, kControlError);
    return std::nullopt;
  }
}

bool TPCalc::Assign(std::int32_t number, int mode, Real value) {
  if (IsLocal(number)) {
    state_.CurrentLocals()[static_cast<std::size_t>(number - 1)] = {value, vacantResult_, true};
    host_.UpdateMonitorLine(number);
    return true;
  }
  if (PersistentStore::IsCommonVariable(number)) {
    store_.SetCommonVariable(number, value, vacantResult_);
    host_.UpdateMonitorLine(number);
    return true;
  }
  if (const auto tool = FindToolOffsetVariable(number, Layout())) {
    AssignToolOffset(*tool, mode, value);
    return true;
  }
  if (number >= kFirstWorkOffsetVariable && FindSystemVariable(number)) {
    AssignWorkOffset(number, value);
    return true;
  }
  switch (number) {
    case kAlarmVariable:
      return AssignAlarm(mode, value);
    case kStopVariable:
      return AssignStop(mode, value);
    case kDisplaySuppressionVariable:
      AssignDisplaySuppression(value);
      return true;
    case 3001:  // the clocks and the cycle control: accepted without effect
    case 3002:
    case 3004:
      return true;
    default:
      Report(MakeInterpreterMessage(MsgId::AssignTargetInvalid), mode, kControlError);
      return false;
  }
}

// The change is repeated as a G10 line in the path outputs that take G10
// lines: the straight path with StpG10, the DNC path with DncG10 outside a
// special-code call. Incremental output writes the change from the old value.
void TPCalc::AssignToolOffset(const ToolOffsetVariable& variable, int mode, Real value) {
  const Real old = store_.ToolOffset(variable.record, variable.slot);
  store_.SetToolOffset(variable.record, variable.slot, value);
  if (mode != kCalcExecutingMode) return;

  const PathOutputTargets active = host_.ActivePathOutputs();
  const PathOutputTargets targets{options_.StpG10() && active.straightPath,
                                  options_.DncG10() && active.dncPath && !state_.CallSpecialFlag};
  if (!targets.Any()) return;
  const auto stpMode = static_cast<StpMode>(options_.StpMode());
  const bool incremental =
      stpMode == StpMode::Incremental ||
      (stpMode == StpMode::FollowModal && RoundsTo(state_.ModalRecord[kDistanceGroup], kIncrementalG));
  host_.WritePathLine(ToolOffsetG10Line(variable, incremental ? value - old : value, fields_.Decimals), targets);
}

// #5201 + 20p .. #5203 + 20p write work offset system p (#5204.. are accepted
// without effect); the work offset in force follows.
void TPCalc::AssignWorkOffset(std::int32_t number, Real value) {
  const SystemVariableRef variable = *FindSystemVariable(number);
  if (variable.source != SystemVariableSource::WorkOffsetSystem) return;
  const std::optional<std::size_t> axis = SlotAxis(variable.slot, fields_.MillingMode);
  if (!axis) return;
  WriteWorkOffset(state_, store_, variable.system, *axis, value);
}

// #3000 = n, n rounded to 0..999: the macro alarm "ﾏｸﾛｱﾗｰﾑ NO." + n stops the
// run. Other values have no effect.
bool TPCalc::AssignAlarm(int mode, Real value) {
  const std::optional<std::int32_t> alarm = RoundToInt32(value);
  if (!alarm || *alarm < 0 || *alarm > kLastAlarmNumber) return true;
  Report(MakeInterpreterMessage(MsgId::MacroAlarm, NumberText(0, *alarm)), mode, kControlError);
  return false;
}

// #3006 = 1 stops the run (ProgramControlCode -2); other values have no effect.
bool TPCalc::AssignStop(int mode, Real value) {
  if (!RoundsTo(value, 1)) return true;
  Report(MakeInterpreterMessage(MsgId::MacroStop), mode, kControlMacroStop);
  return false;
}

// #3003 = 1 or 3 suppresses the display; so does any assignment inside a
// library program (above 7999) with Lib_Skip.
void TPCalc::AssignDisplaySuppression(Real value) {
  const bool libraryProgram = LibraryProgramSuppressed(host_.ExecutingProgramNumber(), options_);
  state_.Flags.DisplaySuppressed = RoundsTo(value, 1) || RoundsTo(value, 3) || libraryProgram;
}

}  // namespace osmet
