// The run controller as the interpreter's host: messages, the variable
// monitor, path outputs, line colours and tool marks go where the run sends
// them.
#include "run/run_controller.h"

#include "base/numbers.h"
#include "sim/colours_line.h"

namespace osmet {

// The members the executor is built on (state_, fields_, lookAhead_) are declared before
// executor_, so they exist when it takes them; *this makes the controller the interpreter's host.
RunController::RunController(RunPorts ports, RunDrawing drawing)
    : ports_(ports),
      drawing_(drawing),
      executor_(state_, fields_, ports.Data, ports.Ops, *this, lookAhead_),
      lines_(ports.Editor) {
  ApplyOptions();
}

void RunController::ShowError(const InterpreterMessage& message) {
  ports_.User.ShowMessage(MessageKind::Error, message.textSjis, MessageButtons::Ok);
}

void RunController::UpdateMonitorLine(std::int32_t number) {
  // While displays are suppressed for the running program, the monitor's line is not updated.
  if (!state_.Flags.DisplaySuppressed) ports_.View.UpdateMonitorLine(number);
}

// When both switches are off, Any() is false and OutputBlockPath returns without formatting
// anything.
PathOutputTargets RunController::ActivePathOutputs() const { return {switches_.StPath, switches_.DncPath}; }

void RunController::WritePathLine(std::string_view lineSjis, PathOutputTargets targets) {
  pathOutput_.AppendLine(targets, lineSjis);
}

std::int32_t RunController::ExecutingProgramNumber() const {
  return ports_.Programs.ProgramNumber(ports_.Programs.ShownProgram());
}

void RunController::AdvanceLineColour() {
  // The new colour applies to later moves and to tool marks, which read CuttingColour.
  drawing_.LineColours.CuttingColour = drawing_.LineColours.NextLineColour(ports_.Ops.Options());
}

void RunController::OutputBlockPath(const ExecutedBlock& block) {
  const PathOutputTargets active = ActivePathOutputs();
  if (!active.Any()) return;
  pathOutput_.OutputBlock(block, {state_, fields_, ports_.Data, ports_.Ops}, active);
}

Real RunController::ToolListDiameter(std::int32_t tool) const { return ports_.View.ToolListDiameter(tool); }

void RunController::MarkToolRadius(const Vec3& position, Real radius) {
  PathRecord record;
  record.Kind = path_kind::kToolCircle;
  // If the plane group's value does not round to an int32, 17 is used.
  record.Plane = RoundToInt32(state_.ModalRecord[kPlaneGroup]).value_or(17);
  record.X = position.x;
  record.Y = position.y;
  record.Z = position.z;
  record.I = radius;
  record.Colour = drawing_.LineColours.CuttingColour;
  // The record joins the path store before the view draws it.
  drawing_.Paths.Append(record);
  ports_.View.DrawToolCircle(record);
}

}  // namespace osmet
