/*
 * Resets the interpreter for a run and for each block. Rewind clears the machine state and the run
 * fields once, from the rewind settings. BeginBlock clears a block's letter words and control-flow
 * results before a pass reads it. After the block executes, FinishBlock clears the one-shot G code
 * and stores the modal record as the current snapshot. ReferenceReturnBlocks reads OneShotG, so it
 * has to run between the block's execution and FinishBlock.
 */
#include "interp/state_lifecycle.h"

#include <utility>

namespace osmet {

void ResetMachineState(MachineState& state, const RewindSettings& settings) {
  state.ModalRecord = ModalResetValues(settings.milling);
  state.ModalRecord[kWordO] = settings.programNumber;
  // The pre-block record and every snapshot copy the reset modes, so each pass starts from the
  // same modal values.
  state.PreBlockRecord = state.ModalRecord;
  state.ModalSnapshots.fill(state.ModalRecord);
  state.OutputFlags.fill(false);

  state.WorkCoordIndex = 1;
  state.ToolWord = {};
  state.MachiningTime = 0;
  state.Totals = {};

  state.EndPosMachine = settings.referencePoint;
  state.CurPosMachine = settings.referencePoint;
  state.WorkOffset = {};
  state.G92Shift = {};
  state.LocalOffset = {};
  state.RotationCenter = {};
  state.RefIntermediate = {};
  state.RefTarget = {};

  state.SubprogramDepth = 0;
  state.MacroLevel = 0;
  state.ModalCallLevel = 0;

  state.LocalVariables = {};
  state.ModalCallTexts = {};

  state.WordTable = EmptyWordTable();  // ProgramControlCode -1
  state.MotionWords = EmptyWordTable();
  state.LetterValues = {};
  state.LetterVacant = FilledLetters(true);
  state.LetterHasPoint = {};
  state.CycleParams = {};
  state.CycleParamVacant = FilledLetters(true);

  // -1 marks no pending call, and SpecialCodesActive recognises special codes only then.
  state.CallPendingDepth = -1;
  state.CallPendingDepthCopy = -1;
  state.CallSpecialFlag = false;
  state.CallStack = {};

  state.Flags.ModalChanged = false;
  state.Flags.CutterCompOn = false;
  state.Flags.MacroStatementBlock = {};
}

void ResetRunFields(RunFields& fields, const RewindSettings& settings) {
  // A fresh record, keeping what comes from the options and the stock shape,
  // which stays until the next stock definition.
  RunFields fresh;
  // MinF starts again at 1000000, and StockDefined and StockFile are cleared while the box and
  // pitch stay.
  fresh.Decimals = fields.Decimals;
  fresh.SpecialCodes = fields.SpecialCodes;
  fresh.SpecialCodeFlags = fields.SpecialCodeFlags;
  fresh.StockBox = fields.StockBox;
  fresh.StockPitch = fields.StockPitch;
  fresh.MaxSpindle = settings.rpmMax;
  fresh.MillingMode = settings.milling;
  fields = std::move(fresh);
}

void Rewind(MachineState& state, RunFields& fields, const RewindSettings& settings) {
  ResetMachineState(state, settings);
  ResetRunFields(fields, settings);
}

void BeginBlock(MachineState& state, RunFields& fields, std::size_t pass) {
  state.LetterValues = {};
  state.LetterVacant = FilledLetters(true);
  state.LetterHasPoint = {};
  state.Flags.MacroStatementBlock.at(pass) = false;
  fields.IfState = -1;
  fields.WhileState = -1;
  fields.GotoTarget = -1;
  fields.EndNumber = -1;
  fields.JumpRow = -1;
  fields.ReferenceAxes = {};
  fields.DoSkipNumber = -1;
}

void FinishBlock(MachineState& state) {
  state.ModalRecord[kOneShotG] = -1;
  // A macro statement block leaves the snapshot at the modes of the last other block.
  if (!state.Flags.MacroStatementBlock[kExecutingPass]) state.CurrentSnapshot() = state.ModalRecord;
}

}  // namespace osmet
