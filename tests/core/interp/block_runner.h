#pragma once
// Runs blocks through the interpreter as the run loop would, over a rewound
// state, settings-default options and a recording host, and reports
// positions, variables, messages and hand-offs. A motion block moves the tool
// straight to its target (motion geometry stands in as EndPosMachine :=
// MotionWords), so positions of later blocks follow.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932.h"
#include "base/messages.h"
#include "interp/block_executor.h"
#include "interp/machine_state.h"
#include "interp/persistent_store.h"
#include "interp/run_fields.h"
#include "interp/state_lifecycle.h"
#include "options/osmet_op.h"
#include "support/fake_interp_host.h"

namespace osmet::test {

class BlockRunner {
 public:
  explicit BlockRunner(bool milling = true) {
    ops.SetSettingsDefaults();
    RewindState(milling);
  }

  void RewindState(bool milling = true) {
    RewindSettings settings;
    settings.milling = milling;
    settings.rpmMax = ops.Options().RpmMax();
    Rewind(state, fields, settings);
  }

  // Executes one block (UTF-8) in pass 0 and finishes it; returns MotionPresent.
  bool Run(std::string_view block) {
    const bool motion = executor.ExecuteBlock(cp932::FromUtf8(block), kExecutingPass);
    if (motion) {
      state.EndPosMachine = {state.MotionWords[Letter('X')], state.MotionWords[Letter('Y')],
                             state.MotionWords[Letter('Z')]};
      state.CurPosMachine = state.EndPosMachine;
    }
    FinishBlock(state);
    return motion;
  }

  void RunAll(std::initializer_list<std::string_view> blocks) {
    for (std::string_view block : blocks) Run(block);
  }

  // The target of the last block in work coordinates.
  Real WorkTarget(std::size_t axis) const {
    return state.MotionWords[Letter('X') + axis] - state.WorkOffset[axis] - state.LocalOffset[axis];
  }

  // The identifiers of the messages shown, in order.
  std::vector<MsgId> Errors() const {
    std::vector<MsgId> ids;
    for (const InterpreterMessage& message : host.errors) ids.push_back(message.id);
    return ids;
  }

  TOsmetOp ops;
  MachineState state;
  RunFields fields;
  PersistentStore store;
  RecordingInterpreterHost host;
  LookAheadRecords lookAhead{};
  BlockExecutor executor{state, fields, store, ops, host, lookAhead};
};

}  // namespace osmet::test
