#pragma once
// Run control: which block executes next, the interpreter on it, the move it
// makes, calls and returns through the document, program stops, run-to
// targets and the end of the program. Commands come from the window (or the
// command line); a continuous run is a sequence of single block steps, one
// per idle pass (IdlePass) or, headless, one after another (RunHeadless).
//
// The controller owns the machine state, the run fields and the interpreter,
// and is the interpreter's host: errors go to the Ui as error boxes, the
// rest to the RunView.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui.h"
#include "doc/editor_port.h"
#include "interp/block_executor.h"
#include "interp/interp_host.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "options/osmet_op.h"
#include "run/editor_lines.h"
#include "run/path_output.h"
#include "run/run_ports.h"
#include "sim/colours_line.h"
#include "sim/motion_drawing.h"
#include "sim/motion_settings.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

// The five switches of the run ("ｽｲｯﾁ(&T)").
struct RunSwitches {
  bool OpStop = false;      // M01 stops
  bool OpSkip = false;      // "/" skips the rest of the block
  bool StPath = false;      // straight-path output
  bool DncPath = false;     // DNC-path output
  bool ResultMode = false;  // fast drawing mode: no display while running, M00/M01 do not stop
};

enum class DrawSpeed { High = 0, Mid = 1, Low = 2 };

// How the last run (or step) came to rest.
enum class RunEnd {
  None,            // not started since Rewind, or still running
  EndOfProgram,    // M02, M30, or M99 without P in the main program
  Error,           // the interpreter or a call showed an error
  MoveRefused,     // motion geometry refused the move
  ProgramStop,     // M00, or M01 with the optional-stop switch
  MacroStop,       // #3006
  TargetReached,   // run to cursor, step
  PastLastRow,     // the caret went beyond the last row
  CallToNothing,   // a call of program 0
  UserStop,        // Stop command, Esc
  StepDone,        // a trace executed its block
};

// What Rewind starts from.
enum class RewindKind {
  ShownProgram,    // F9: the program in the editor, remembered as the drawing program
  DrawingProgram,  // Shift+F9, and the first half of Shift+F5 and Shift+F4
};

// Where a block of a run comes from: a row of a program, or a block that a
// row generated (the blocks of a reference return, of a canned cycle's
// hole, of a modal call) — then the row is the one that generated it.
enum class BlockSource { Editor, ReferenceReturn, CannedCycle, ModalCall };

struct BlockPlace {
  std::size_t program = 0;  // program-list index
  std::size_t row = 0;
  BlockSource source = BlockSource::Editor;
  friend bool operator==(const BlockPlace&, const BlockPlace&) = default;
};

// The drawing a run draws into. The window wires the live drawing of its
// drawing area; the command line a drawing without a picture.
struct RunDrawing {
  PathStore& Paths;
  MotionDrawing& Motion;
  DrawingExtents& Extents;
  PathRecord& RedrawOrigin;
  LineColourState& LineColours;
  const ViewState& View;  // the lathe view runs the interpreter as a lathe
};

struct RunPorts {
  TOsmetOp& Ops;
  PersistentStore& Data;  // offsets and common variables
  EditorPort& Editor;
  RunProgramSource& Programs;
  Ui& User;  // message boxes
  KeyState& Keys;
  RunView& View;
};

class RunController : public InterpreterHost {
 public:
  RunController(RunPorts ports, RunDrawing drawing);

  // ---- Commands
  // F9 / Shift+F9. False when refused (RpmMax not set, pending edits refused).
  bool Rewind(RewindKind kind);
  void Run();         // F5
  void RunFromTop();  // Shift+F5
  void Trace();       // F7: one block
  void StepOver();    // F8: to the next row of this program at this depth or shallower
  void RunToCursor();        // F4
  void RunFromTopToCursor();  // Shift+F4
  void Stop();               // F1, Esc

  void SetSwitches(const RunSwitches& switches) { switches_ = switches; }
  const RunSwitches& Switches() const { return switches_; }
  // The speed's wait interval (WaitHigh, WaitMid, WaitLow) paces the run.
  void SetDrawSpeed(DrawSpeed speed);
  DrawSpeed Speed() const { return speed_; }
  // Takes the options that the run copies (special codes, decimals, motion
  // settings) again after they changed.
  void ApplyOptions();

  // ---- Driving the run
  // One idle pass of the application: one block step when a run is active.
  // True when another idle pass should follow at once.
  bool IdlePass();
  // The wait timer's tick: the run goes on unless Esc is down.
  void WaitTimerFired();
  // A continuous run without a window: steps until the run comes to rest or
  // `maxBlocks` blocks were stepped (then it stops with RunEnd::UserStop and
  // BlockLimitReached()).
  void RunHeadless(std::uint64_t maxBlocks);
  bool BlockLimitReached() const { return blockLimitReached_; }

  // ---- State
  bool RunActive() const { return runActive_; }
  bool ContinuousRun() const { return continuousRun_; }
  // The run commands may be used (false after the end of the program until Rewind).
  bool RunCommandsEnabled() const { return runCommandsEnabled_; }
  RunEnd LastEnd() const { return lastEnd_; }
  // Editor blocks executed since Rewind, plus one.
  std::uint64_t BlockCounter() const { return blockCounter_; }
  // Every block step since Rewind, generated blocks included.
  std::uint64_t StepsExecuted() const { return stepsExecuted_; }
  std::size_t NextBlockProgram() const { return nextBlockProgram_; }
  std::size_t NextBlockRow() const { return nextBlockRow_; }

  MachineState& State() { return state_; }
  const MachineState& State() const { return state_; }
  RunFields& Fields() { return fields_; }
  const RunFields& Fields() const { return fields_; }
  const LookAheadRecords& LookAhead() const { return lookAhead_; }
  BlockExecutor& Executor() { return executor_; }
  // The straight-path and DNC-path buffers of the run; the window sets
  // their folder and saves them on command.
  PathOutput& PathOutputs() { return pathOutput_; }
  // Saves the paths switched on (only those in `which`) and says what was
  // written; a failure to write is shown as an error.
  void SavePathOutputs(PathOutputTargets which);
  // The path record of the last move (the start record after Rewind).
  const PathRecord& CurrentRecord() const { return currentRecord_; }

  // ---- Where the run is
  // The block the last step executed (for a stop: the block that stopped
  // the run, or the faulty one).
  const BlockPlace& LastBlock() const { return lastBlock_; }
  // The blocks that called the program the run is in, innermost first.
  std::vector<BlockPlace> CallingBlocks() const;
  // Each block the run executes, with its text (Shift-JIS), as it is about
  // to execute; a run without a trace reads no text for it.
  using BlockTrace = std::function<void(const BlockPlace& place, std::string_view text)>;
  void SetBlockTrace(BlockTrace trace) { trace_ = std::move(trace); }

  // ---- Buffer strip (run_buffer.cpp)
  // Takes the look-ahead again at the block that executes next and shows
  // the strip (after the options or the drawing changed).
  void RefreshBuffer();

  // ---- InterpreterHost
  void ShowError(const InterpreterMessage& message) override;
  void UpdateMonitorLine(std::int32_t number) override;
  PathOutputTargets ActivePathOutputs() const override;
  void WritePathLine(std::string_view lineSjis, PathOutputTargets targets) override;
  std::int32_t ExecutingProgramNumber() const override;
  bool BlockSkipSwitchOn() const override { return switches_.OpSkip; }
  void AdvanceLineColour() override;
  void OutputBlockPath(const ExecutedBlock& block) override;
  Real ToolListDiameter(std::int32_t tool) const override;
  void MarkToolRadius(const Vec3& position, Real radius) override;

 private:
  // One block step, its steps in order (run_step.cpp). Each returns false
  // when the run stopped there. A core error of a step stops the run as an
  // error (its message shown); nothing leaves BlockStep.
  void BlockStep();
  void StepOneBlock();
  bool ExecuteNextBlock(bool& motion);
  void ExecuteGeneratedEntry(bool& motion);
  void ExecuteCycleEntry(bool& motion);
  void ExpandReferenceReturn(bool& motion);
  bool MoveTool(bool motion);
  bool RunCannedCycle();
  void RunModalCall(bool motion);
  void AdvanceCaret(std::int64_t jumpRow);
  bool ListActive() const;
  void CheckRunToTarget();
  void ActOnControlCode(bool wasActive);
  // I, J, K, P, R (and L) of the word table.
  void ClearBlockWords(bool repeatCountToo);
  // Executes a block generated by the row of LastBlock(), telling the trace.
  bool ExecuteGenerated(BlockSource source, const std::string& text);

  // Calls and returns through the document (run_calls.cpp).
  bool TransferCalls();
  bool EnterCalledProgram();
  void ReturnFromCalledProgram();
  // Continues at N(sequence), searched from `fromRow` with wrap-around;
  // false (message shown, code -4) when there is none.
  bool JumpToSequence(std::int32_t sequence, std::int64_t fromRow);
  // DisplaySuppressed for the program about to run.
  void SuppressDisplayFor(std::int32_t programNumber);

  // Display suppression and Tab fast-forward (run_display.cpp).
  bool DisplaySuppressedNow();
  // Whether displays are suppressed now, from the flags of the last check.
  bool DisplaysSuppressed() const;
  // Blocks fly by (Tab, fast drawing mode, a run-to target): not even the
  // editor's row highlight is repainted.
  bool PassingQuickly() const;
  void ScrollCaretToSecondRow();
  // The interval of the chosen speed (WaitHigh, WaitMid, WaitLow).
  int WaitInterval() const;

  // Buffer strip (run_buffer.cpp). Shows the strip when option ShowBuffer
  // is set, after taking the look-ahead again when a jump, a call or a
  // return left it on other rows than those around the next block (always
  // with `retake`).
  void UpdateBuffer(bool retake = false);
  // The row whose look-ahead records 0..2 start at.
  struct LookAheadAnchor {
    std::size_t program = 0;
    std::size_t row = 0;
    bool operator==(const LookAheadAnchor&) const = default;
  };

  // Commands, stops and the end of the program (run_commands.cpp).
  void StopWith(RunEnd end);
  void EndOfProgramReset();
  // Writes the files of `targets`; what was written (nothing after a failure,
  // which is shown).
  PathOutputTargets WritePathFiles(PathOutputTargets targets);
  void SetCommandsForCaret();
  void StartRun();
  // Runs from the next block until the caret reaches `row` of `program`.
  void RunToTarget(long program, long row);
  void ClearTarget();
  // Rewind with its checks (RpmMax, pending edits); the executing-line mode
  // is switched on for F9 and Shift+F9 only.
  bool RewindFor(RewindKind kind, bool executingLineMode);
  bool RewindTo(std::size_t program, bool executingLineMode);
  PathRecord StartRecord() const;
  std::size_t CaretRow() const;
  void SetCaretRow(std::int64_t row);

  RunPorts ports_;
  RunDrawing drawing_;
  MachineState state_;
  RunFields fields_;
  LookAheadRecords lookAhead_{};
  BlockExecutor executor_;
  MotionSettings motionSettings_;
  PathRecord currentRecord_;
  PathOutput pathOutput_;

  RunSwitches switches_;
  DrawSpeed speed_ = DrawSpeed::High;
  int waitInterval_ = 0;  // milliseconds between two blocks of a paced run
  bool runActive_ = false;
  bool continuousRun_ = false;
  bool runCommandsEnabled_ = false;
  bool inStep_ = false;
  bool tabWasDown_ = false;
  bool blockLimitReached_ = false;
  RunEnd lastEnd_ = RunEnd::None;
  long targetProgram_ = -1;
  long targetRow_ = -1;
  std::int32_t stepDepth_ = 0;
  std::uint64_t blockCounter_ = 1;
  std::uint64_t stepsExecuted_ = 0;
  std::size_t nextBlockProgram_ = 0;
  std::size_t nextBlockRow_ = 0;
  EditorLines lines_;
  // The blocks of a reference-point return, and of the canned cycle's hole.
  std::vector<std::string> generatedBlocks_;
  std::size_t generatedIndex_ = 0;
  std::vector<std::string> cycleBlocks_;
  std::size_t cycleIndex_ = 0;
  std::size_t cycleEntriesLeft_ = 0;
  // The editor row where the caret was parked after running past the last row.
  std::optional<std::size_t> pastEndAt_;  // of the list entry being executed, itself included
  // Where the look-ahead records start (buffer strip); none: to be taken again.
  std::optional<LookAheadAnchor> lookAheadAt_;
  BlockPlace lastBlock_;
  BlockTrace trace_;
};

}  // namespace osmet
