/*
 * Each editor block is executed, moved, checked for a canned cycle and finished. A reference
 * return's blocks and a cycle's blocks are held in generated_ and cycle_, each with its own index,
 * and are drained one per EndStep until neither list is pending. The state flags
 * GeneratedListRunning and CycleRepeatRunning decide which list is pending, and a pending
 * generated list always goes before the cycle. Lines reads back what OutputBlockPath and
 * WritePathLine appended to the PathOutput since the last Rewind.
 */
#pragma once
// Runs blocks through the interpreter into a PathOutput, stepping as run
// control does: an editor block, then the generated blocks of a reference
// return and of a canned cycle one after another, the tool moving straight
// to each target. The runner is the interpreter's host; its path outputs are
// those switched on in `active`.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/numbers.h"
#include "interp/block_executor.h"
#include "interp/canned_cycle.h"
#include "interp/letters.h"
#include "interp/reference_return.h"
#include "interp/state_lifecycle.h"
#include "options/osmet_op.h"
#include "run/path_output.h"

namespace osmet::test {

class PathRunner : public InterpreterHost {
 public:
  // Defaults are set first because Rewind reads the maximum spindle speed and the decimal setting
  // from the options.
  explicit PathRunner(bool milling = true) {
    ops.SetSettingsDefaults();
    Rewind(milling);
  }

  void Rewind(bool milling = true) {
    RewindSettings settings;
    settings.milling = milling;
    settings.rpmMax = ops.Options().RpmMax();
    osmet::Rewind(state, fields, settings);
    fields.Decimals = ops.Options().NCDecimal();
    // Resetting the output drops the lines of an earlier run, so Lines sees only this one.
    output.Reset(ProgramDialect::FromOptions(ops.Options()));
  }

  // Runs editor blocks (UTF-8) and everything they generate.
  void Run(std::initializer_list<std::string_view> blocks) {
    for (std::string_view block : blocks) Step(cp932::FromUtf8(block));
  }

  // The lines a path collected since Rewind (UTF-8, without the header).
  std::vector<std::string> Lines(PathKind which = PathKind::Straight) const {
    std::vector<std::string> lines;
    const std::string& buffer = output.Buffer(which);
    std::size_t pos = 0;
    // Each pass jumps past one CRLF: for the buffer "H1\r\nH2\r\nA\r\n", pos ends at 8 and Lines
    // returns {"A"}.
    for (int header = 0; header < 2; ++header) pos = buffer.find("\r\n", pos) + 2;
    while (pos < buffer.size()) {
      const std::size_t end = buffer.find("\r\n", pos);
      // Every collected line is expected to end in CRLF, and the text before it is converted from
      // CP932 to UTF-8.
      lines.push_back(cp932::ToUtf8(buffer.substr(pos, end - pos)));
      pos = end + 2;
    }
    return lines;
  }

  // ---- InterpreterHost
  void ShowError(const InterpreterMessage& message) override { errors.push_back(cp932::ToUtf8(message.textSjis)); }
  void UpdateMonitorLine(std::int32_t) override {}
  PathOutputTargets ActivePathOutputs() const override { return active; }
  void WritePathLine(std::string_view lineSjis, PathOutputTargets targets) override {
    output.AppendLine(targets, lineSjis);
  }
  std::int32_t ExecutingProgramNumber() const override { return 1; }
  bool BlockSkipSwitchOn() const override { return false; }
  Real ToolListDiameter(std::int32_t) const override { return 0; }
  void OutputBlockPath(const ExecutedBlock& block) override {
    output.OutputBlock(block, PathBlockContext{state, fields, offsets, ops}, active);
  }

  TOsmetOp ops;
  MachineState state;
  RunFields fields;
  PersistentStore offsets;
  LookAheadRecords lookAhead{};
  // Members are built in declaration order, so state, fields, offsets, ops and lookAhead exist
  // before the executor takes references to them, with this runner as its host.
  BlockExecutor executor{state, fields, offsets, ops, *this, lookAhead};
  PathOutput output;
  PathOutputTargets active{true, true};
  std::vector<std::string> errors;

 private:
  void Step(const std::string& block) {
    bool motion = executor.ExecuteBlock(block, kExecutingPass);
    // After an interpreter error the step ends at once, with no move, no reference return and no
    // canned cycle.
    if (state.ProgramControlIs(kControlError)) return;
    // motion is passed by reference: a reference return replaces it with the result of its first
    // generated block.
    StartReferenceReturn(motion);
    EndStep(motion);
    while (GeneratedPending() || CyclePending()) EndStep(NextGenerated());
  }

  void StartReferenceReturn(bool& motion) {
    std::vector<std::string> blocks = ReferenceReturnBlocks(state, fields);
    if (blocks.empty()) return;
    generated_ = std::move(blocks);
    generatedIndex_ = 0;
    // Before the generated blocks run, the one-shot G entry is set to -1 and the modal record is
    // copied into the current snapshot.
    state.ModalRecord[kOneShotG] = -1;
    state.CurrentSnapshot() = state.ModalRecord;
    state.Flags.GeneratedListRunning = true;
    // The first generated block runs here, so the EndStep that follows moves for it, and the loop
    // in Step runs the rest.
    motion = NextGenerated();
  }

  bool GeneratedPending() const { return state.Flags.GeneratedListRunning && generatedIndex_ < generated_.size(); }
  bool CyclePending() const { return state.Flags.CycleRepeatRunning && cycleIndex_ < cycle_.size(); }

  // Callers come here only while a list is pending; the generated list is served before the cycle.
  bool NextGenerated() {
    if (GeneratedPending()) {
      const bool motion = executor.ExecuteBlock(generated_[generatedIndex_++], kExecutingPass);
      if (generatedIndex_ >= generated_.size()) state.Flags.GeneratedListRunning = false;
      return motion;
    }
    bool motion = executor.ExecuteBlock(cycle_[cycleIndex_++], kExecutingPass);
    if (cycleIndex_ < cycle_.size()) return motion;
    // After the cycle's last block, the repeat block runs in the same call, and its motion flag
    // replaces the last block's flag.
    motion = executor.ExecuteBlock(CycleRepeatBlock(state, fields), kExecutingPass);
    state.Flags.CycleRepeatRunning = false;
    // Clearing ModalChanged makes the RunCannedCycle in the next EndStep reuse cycle_. With L3 the
    // count goes 3→2 when the cycle is armed, then 2→1 and 1→0 after each pass; at 0 nothing
    // restarts, so the cycle runs three times.
    state.Flags.ModalChanged = false;
    return motion;
  }

  void EndStep(bool motion) {
    // Positions are updated before RunCannedCycle reads the state, and FinishBlock runs after
    // both.
    Move(motion);
    RunCannedCycle();
    FinishBlock(state);
    // These words are zeroed after every block so that a value does not carry into the next block.
    for (const std::size_t letter : {Letter('I'), Letter('J'), Letter('K'), Letter('P'), Letter('R'), Letter('L')}) {
      state.WordTable[letter] = 0;
    }
  }

  void Move(bool motion) {
    const auto point = [](const LetterArray<Real>& words) {
      return Vec3{words[Letter('X')], words[Letter('Y')], words[Letter('Z')]};
    };
    const auto set = [](LetterArray<Real>& words, const Vec3& p) {
      words[Letter('X')] = p.x;
      words[Letter('Y')] = p.y;
      words[Letter('Z')] = p.z;
    };
    // Without motion, the X/Y/Z words are put back to the end position and the motion words to the
    // current position, undoing what the block wrote there.
    if (!motion) {
      set(state.WordTable, state.EndPosMachine);
      set(state.MotionWords, state.CurPosMachine);
      return;
    }
    // With motion, the start comes from the motion words and the end from the word table.
    state.CurPosMachine = point(state.MotionWords);
    state.EndPosMachine = point(state.WordTable);
  }

  void RunCannedCycle() {
    // Nothing is done while G80 is the modal cycle (the group value rounded half to even) or while
    // a repeat is already running.
    if (RoundHalfEven(state.ModalRecord[kCycleGroup]) == 80 || state.Flags.CycleRepeatRunning) return;
    if (state.Flags.ModalChanged) {
      const std::optional<std::vector<std::string>> blocks = ExpandCycle(state, fields, ops.Options(), *this);
      // When expansion yields nothing, the previous cycle_ and the L count are left as they are.
      if (!blocks) return;
      cycle_ = *blocks;
    }
    Real& count = state.CycleParams[Letter('L')];
    // The count is rounded, so 0.4 counts as 0 and is cleared in the else branch; an empty cycle
    // also clears it.
    if (RoundHalfEven(count) > 0 && !cycle_.empty()) {
      count -= 1;
      cycleIndex_ = 0;
      state.Flags.CycleRepeatRunning = true;
    } else {
      count = 0;
    }
    // L is marked vacant exactly when its count is zero.
    state.CycleParamVacant[Letter('L')] = count == 0;
  }

  std::vector<std::string> generated_;
  std::size_t generatedIndex_ = 0;
  std::vector<std::string> cycle_;
  std::size_t cycleIndex_ = 0;
};

}  // namespace osmet::test
