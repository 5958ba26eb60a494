#pragma once
// The interpreter's window on the rest of the application: message boxes,
// the variable monitor, the path outputs and the switches of the main window.
// The GUI implements it; tests use NullInterpreterHost or a recording fake.
// Later parts of the interpreter add calls here (block skip switch, line
// colour, path records, tool-list diameter, program lookup and showing).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/messages.h"
#include "base/real.h"
#include "interp/machine_state.h"

namespace osmet {

// An interpreter error: the catalogue identifier and the full text shown
// (Shift-JIS), which may carry a detail after the catalogue text
// ("ﾏｸﾛｱﾗｰﾑ NO." + "12").
struct InterpreterMessage {
  MsgId id;
  std::string textSjis;
};

// The catalogue text of `id`, followed by `detailSjis`.
inline InterpreterMessage MakeInterpreterMessage(MsgId id, std::string_view detailSjis = {}) {
  InterpreterMessage message{id, MessageText(id)};
  message.textSjis += detailSjis;
  return message;
}

// The two path outputs of a run: the straight path and the DNC path.
struct PathOutputTargets {
  bool straightPath = false;
  bool dncPath = false;
  bool Any() const { return straightPath || dncPath; }
  friend bool operator==(const PathOutputTargets&, const PathOutputTargets&) = default;
};

// An executed block as the path outputs see it; the rest (shown words,
// targets, modal state) is in the machine state and the run fields.
struct ExecutedBlock {
  const std::vector<std::string>& tokens;
  bool motionPresent = false;
  // A special code turned the block into a call.
  bool startsSpecialCall = false;
};

class InterpreterHost {
 public:
  virtual ~InterpreterHost() = default;

  // An error box with an OK button (shown only by the executing pass).
  virtual void ShowError(const InterpreterMessage& message) = 0;

  // The variable monitor rewrites the line of this variable number when it
  // shows it (the monitor decides: visible, display not suppressed, range).
  virtual void UpdateMonitorLine(std::int32_t number) = 0;

  // The path outputs switched on for the current run.
  virtual PathOutputTargets ActivePathOutputs() const = 0;
  // Appends one NC line (Shift-JIS, without line end) to the given outputs.
  virtual void WritePathLine(std::string_view lineSjis, PathOutputTargets targets) = 0;

  // The number of the program being executed (O number).
  virtual std::int32_t ExecutingProgramNumber() const = 0;

  // The block-skip switch of the main window: a "/" then ends the block.
  virtual bool BlockSkipSwitchOn() const = 0;
  // The diameter of `tool` in the tool list (the number after "(" in its
  // entry); 0 when the list gives none.
  virtual Real ToolListDiameter(std::int32_t tool) const = 0;

  // Hand-offs of block execution to the parts that follow it (drawing, path
  // output); a host without them leaves them alone.
  // A tool change: the drawing goes on in the next line colour.
  virtual void AdvanceLineColour() {}
  // The executed block, for the straight-path and DNC-path outputs (after
  // its words were shown, before its motion is drawn; never for a block that
  // failed).
  virtual void OutputBlockPath(const ExecutedBlock& /*block*/) {}
  // "(DRAW-OFFSET)": a path record marking the tool radius at `position`
  // (machine coordinates) is written and drawn.
  virtual void MarkToolRadius(const Vec3& /*position*/, Real /*radius*/) {}
};

// A host that shows nothing, has no monitor, no path output, no block-skip
// switch and no tool list, and runs program 0.
class NullInterpreterHost : public InterpreterHost {
 public:
  void ShowError(const InterpreterMessage&) override {}
  void UpdateMonitorLine(std::int32_t) override {}
  PathOutputTargets ActivePathOutputs() const override { return {}; }
  void WritePathLine(std::string_view, PathOutputTargets) override {}
  std::int32_t ExecutingProgramNumber() const override { return 0; }
  bool BlockSkipSwitchOn() const override { return false; }
  Real ToolListDiameter(std::int32_t) const override { return 0; }
};

}  // namespace osmet
