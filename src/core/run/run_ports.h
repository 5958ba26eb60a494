#pragma once
// What run control asks of the rest of the application: the programs of the
// document, the keys it polls, and the window's displays. The window
// implements them over the document and its widgets; the command line and
// tests over plain objects.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/real.h"
#include "interp/interp_host.h"
#include "interp/machine_state.h"
#include "run/buffer_display.h"
#include "sim/path_record.h"

namespace osmet {

// The programs of the document as a run moves between them. Showing a
// program puts its lines into the editor the run reads (EditorPort) with the
// caret on row 0.
class RunProgramSource {
 public:
  virtual ~RunProgramSource() = default;
  // The program-list index of the program with this number, the loaded
  // library included; nullopt when there is none.
  virtual std::optional<std::size_t> FindProgram(std::int32_t number) const = 0;
  // The program-list index of the program in the editor.
  virtual std::size_t ShownProgram() const = 0;
  virtual std::int32_t ProgramNumber(std::size_t index) const = 0;
  // Loads program `index` into the editor, caret on row 0; false when it
  // could not be shown (the run then stops).
  virtual bool ShowProgram(std::size_t index) = 0;
  // Writes the editor's pending changes back into the document before a
  // Rewind; false stops the Rewind (the document has said why).
  virtual bool CommitShownProgram() = 0;
  // The macro library "Macro.sys" is part of the document (special codes).
  virtual bool LibraryLoaded() const = 0;
  // The program Shift+F9 rewinds to; -1 = none.
  virtual long DrawingProgram() const = 0;
  virtual void SetDrawingProgram(long index) = 0;
};

// The keys a run polls: Esc at each wait-timer tick, Tab at each display
// update.
class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual bool EscDown() const = 0;
  virtual bool TabDown() const = 0;
};

class NoKeysDown : public KeyState {
 public:
  bool EscDown() const override { return false; }
  bool TabDown() const override { return false; }
};

// The window's side of a run. A display call has a default that does
// nothing, so a front end implements what it shows; a call that answers is
// for every front end to decide (NullRunView: the answers of a run without
// a window).
class RunView {
 public:
  virtual ~RunView() = default;

  // The status panels, the buffer display and the variable monitor, after a
  // block whose display is not suppressed, after Rewind and after Stop.
  virtual void RefreshDisplays() {}
  // The buffer strip's lines, top to bottom (none: the strip is empty);
  // sent only while option ShowBuffer is set.
  virtual void ShowBufferLines(const std::vector<BufferLine>& /*lines*/) {}
  // The watch window, after every block.
  virtual void RefreshWatch() {}
  // The variable monitor as a whole (after a macro call or return).
  virtual void RefreshMonitor() {}
  // The variable monitor's line of one variable, when it is shown.
  virtual void UpdateMonitorLine(std::int32_t /*number*/) {}

  // Run, Step, Trace and Run to cursor are enabled exactly when `enabled`.
  virtual void SetRunCommandsEnabled(bool /*enabled*/) {}
  // The editor takes input only while no run is active.
  virtual void SetEditorEnabled(bool /*enabled*/) {}
  // The editor's per-row highlight repainting (off while blocks fly by).
  virtual void SetHighlightRepaint(bool /*on*/) {}
  // A frozen editor does not repaint while the run switches programs.
  virtual void SetEditorFrozen(bool /*frozen*/) {}

  // The wait timer of a paced run: started with the interval of the speed,
  // it calls RunController::WaitTimerFired once.
  virtual void StartWaitTimer(int /*milliseconds*/) {}
  virtual void StopWaitTimer() {}

  // Rewind placed the tool at the start point: the old tool mark goes, the
  // pen moves to the start record's point and the mark is drawn there.
  virtual void DrawingRewound(const PathRecord& /*start*/) {}
  // The run showed its first work coordinate system since Rewind
  // (RunFields::WorkCoordShown): the stock outline, the mesh and the work
  // origin can be drawn now.
  virtual void WorkCoordinateShown() {}
  // "(DRAW-OFFSET)": the tool-radius record was stored; draw it.
  virtual void DrawToolCircle(const PathRecord& /*record*/) {}

  // The view shows the executed block's words (RunFields::DisplayWords);
  // without a reader they are not formatted.
  virtual bool ShowsBlockWords() const = 0;

  // The diameter of a tool in the tool list; 0 when the list gives none.
  virtual Real ToolListDiameter(std::int32_t tool) const = 0;
};

// A run without a window: nothing is shown, nobody reads the block's words
// and there is no tool list.
class NullRunView : public RunView {
 public:
  bool ShowsBlockWords() const override { return false; }
  Real ToolListDiameter(std::int32_t) const override { return 0; }
};

}  // namespace osmet
