#pragma once
// Runs program blocks with the canned-cycle part of the run loop: after a
// block read while a cycle is modal, the expansion (when parameters
// changed), the list of each hole and its repeat block, as long as the
// repeat count lasts. Records every list and the position of each hole
// bottom (where "(DRAW-OFFSET)" executes).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/numbers.h"
#include "block_runner.h"
#include "interp/canned_cycle.h"

namespace osmet::test {

class CycleRunner {
 public:
  explicit CycleRunner(bool milling = true) : blocks(milling) {}

  // One program block (UTF-8) and the holes it makes. False when the block
  // failed or the expansion refused (the run would stop).
  bool Run(std::string_view block) {
    Execute(cp932::FromUtf8(block));
    if (blocks.state.ProgramControlIs(kControlError)) return false;
    MachineState& state = blocks.state;
    if (RoundHalfEven(state.ModalRecord[kCycleGroup]) == 80) return true;
    if (state.Flags.ModalChanged) {
      std::optional<std::vector<std::string>> expanded =
          ExpandCycle(state, blocks.fields, blocks.ops.Options(), blocks.host);
      if (!expanded) return false;
      list = std::move(*expanded);
      lists.push_back(list);
    }
    for (int guard = 0; guard < kMaxHoles && StartHole(); ++guard) {
      for (const std::string& entry : list) {
        if (entry == "(DRAW-OFFSET)") holes.push_back(state.EndPosMachine);
        Execute(entry);
      }
      const std::string repeat = CycleRepeatBlock(state, blocks.fields);
      repeatBlocks.push_back(repeat);
      Execute(repeat);
      state.Flags.CycleRepeatRunning = false;
      state.Flags.ModalChanged = false;
    }
    return true;
  }

  void RunAll(std::initializer_list<std::string_view> program) {
    for (std::string_view block : program) Run(block);
  }

  BlockRunner blocks;
  std::vector<std::string> list;                // the list kept for the next hole
  std::vector<std::vector<std::string>> lists;  // every expansion, in order
  std::vector<std::string> repeatBlocks;
  std::vector<Vec3> holes;  // machine positions of the hole bottoms

 private:
  static constexpr int kMaxHoles = 100;

  // Takes one repetition from the count: true when the list runs now.
  bool StartHole() {
    MachineState& state = blocks.state;
    Real& count = state.CycleParams[Letter('L')];
    const bool runs = RoundHalfEven(count) > 0 && !list.empty();
    count = runs ? count - 1 : 0;
    state.Flags.CycleRepeatRunning = runs;
    state.CycleParamVacant[Letter('L')] = count == 0;
    return runs;
  }

  // A block as the run loop executes it: a block without motion leaves the
  // tool where it is.
  void Execute(const std::string& text) {
    MachineState& state = blocks.state;
    state.SetProgramControlCode(kControlNone);  // as each step of the run loop ends
    const bool motion = blocks.executor.ExecuteBlock(text, kExecutingPass);
    if (motion) {
      state.CurPosMachine = {state.MotionWords[Letter('X')], state.MotionWords[Letter('Y')],
                             state.MotionWords[Letter('Z')]};
      state.EndPosMachine = {state.WordTable[Letter('X')], state.WordTable[Letter('Y')], state.WordTable[Letter('Z')]};
    } else {
      for (std::size_t axis = 0; axis < 3; ++axis) {
        state.WordTable[Letter('X') + axis] = state.EndPosMachine[axis];
        state.MotionWords[Letter('X') + axis] = state.CurPosMachine[axis];
      }
    }
    FinishBlock(state);
  }
};

}  // namespace osmet::test
