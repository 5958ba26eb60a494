/*
 * Checks Rewind, which returns the machine state and run fields to their start-of-run values, and
 * the per-block steps BeginBlock and FinishBlock. It also covers the program-control code, the
 * tool word and the letter index helpers. Most results are read through system variables, so they
 * show what a macro program sees: #4001.. reads the modal snapshot of the current call depth and
 * #4201.. the live modal record. Rewind takes no persistent store, and it keeps a few run-control
 * values and option copies.
 */
#include "interp/state_lifecycle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "interp/persistent_store.h"
#include "interp/system_variables.h"

namespace osmet {
namespace {

// Reads a system variable with 3 display decimals; an unknown number records a failure and returns
// -999, so the caller's comparison fails too.
Real ReadVariable(const MachineState& state, const PersistentStore& store, std::int32_t number, bool milling = true) {
  const auto variable = FindSystemVariable(number);
  EXPECT_TRUE(variable.has_value()) << number;
  return variable ? ReadSystemVariable(*variable, {state, store, milling, 3}) : -999;
}

// Builds RewindSettings with only the fields these tests vary; the rest keep their defaults.
RewindSettings Settings(bool milling, std::int32_t programNumber = 0, Vec3 referencePoint = {}, Real rpmMax = 0) {
  RewindSettings settings;
  settings.milling = milling;
  settings.programNumber = programNumber;
  settings.referencePoint = referencePoint;
  settings.rpmMax = rpmMax;
  return settings;
}

struct ModalResetCase {
  bool milling;
  std::array<Real, 16> expected;  // #4001..#4016
};

TEST(RewindTest, ModalGroupsReadTheResetValuesThroughTheSnapshot) {
  // Reset value of each modal group 1..16 for each machine kind; in lathe mode groups 3, 8, 10, 13
  // and 16 read 0.
  const ModalResetCase cases[] = {
      {true, {0, 17, 90, 22, 94, 21, 40, 49, 80, 98, 50, 67, 97, 54, 64, 69}},
      {false, {0, 18, 0, 22, 99, 21, 40, 0, 80, 0, 69, 67, 0, 54, 64, 0}},
  };
  const PersistentStore store;
  for (const ModalResetCase& c : cases) {
    MachineState state;
    RunFields fields;
    state.ModalSnapshots[0].fill(123);  // a run left something behind
    state.ModalRecord.fill(123);
    // Program number 1234 must appear as the O word in both the snapshot (#4115) and the live
    // record (#4315).
    Rewind(state, fields, Settings(c.milling, 1234));
    for (std::int32_t group = 1; group <= 16; ++group) {
      EXPECT_EQ(ReadVariable(state, store, 4000 + group, c.milling), c.expected[group - 1])
          << (c.milling ? "milling" : "lathe") << " #" << 4000 + group;
      EXPECT_EQ(ReadVariable(state, store, 4200 + group, c.milling), c.expected[group - 1]);
    }
    for (std::int32_t number = 4017; number <= 4021; ++number) EXPECT_EQ(ReadVariable(state, store, number), 0);
    EXPECT_EQ(ReadVariable(state, store, 4115), 1234);
    EXPECT_EQ(ReadVariable(state, store, 4315), 1234);
    // Rewind also clears the one-shot G code and makes the pre-block record a copy of the reset
    // modal record.
    EXPECT_EQ(state.OneShotG(), -1);
    EXPECT_EQ(state.PreBlockRecord, state.ModalRecord);
    EXPECT_EQ(fields.MillingMode, c.milling);
  }
}

TEST(RewindTest, ClearsTheRunStateAndPlacesTheToolAtTheReferencePoint) {
  MachineState state;
  RunFields fields;
  state.WorkOffset = {1, 2, 3};
  state.G92Shift = {4, 5, 6};
  state.LocalOffset = {7, 8, 9};
  state.RefTarget = {1, 1, 1};
  state.WorkCoordIndex = 4;
  state.ToolWord = {12, 13};
  state.SubprogramDepth = 2;
  state.MacroLevel = 3;
  state.ModalCallLevel = 1;
  state.CallPendingDepth = 4;
  state.CallSpecialFlag = true;
  state.OutputFlags.fill(true);
  state.WordTable.fill(5);
  state.MotionWords.fill(5);
  state.LetterVacant.fill(false);
  state.CycleParams.fill(7);
  state.CycleParamVacant.fill(false);
  state.MachiningTime = 3;
  state.Totals.CuttingLength = 8;
  state.ModalCallTexts[2] = {"G65P9000", true, 2};
  state.Flags.CutterCompOn = true;
  state.Flags.RunToTargetMode = true;  // run control's own flag survives
  state.ProgramIndex = 6;

  // The tool must land at this point in both the end and current machine positions, while all four
  // offsets are cleared.
  const Vec3 reference{-100, 50, 200};
  Rewind(state, fields, Settings(true, 1, reference));

  EXPECT_EQ(state.EndPosMachine, reference);
  EXPECT_EQ(state.CurPosMachine, reference);
  for (const Vec3* cleared : {&state.WorkOffset, &state.G92Shift, &state.LocalOffset, &state.RefTarget}) {
    EXPECT_EQ(*cleared, Vec3{});
  }
  EXPECT_EQ(state.WorkCoordIndex, 1);
  EXPECT_EQ(state.ToolWord, ToolSelection{});
  EXPECT_EQ(state.CallDepth(), 0);
  EXPECT_EQ(state.ModalCallLevel, 0);
  // -1 marks no pending call, in both the depth and its copy.
  EXPECT_EQ(state.CallPendingDepth, -1);
  EXPECT_EQ(state.CallPendingDepthCopy, -1);
  EXPECT_FALSE(state.CallSpecialFlag);
  EXPECT_EQ(state.OutputFlags, decltype(state.OutputFlags){});
  // The M slot holds the program-control code, reset to kControlNone, so the letter loop below
  // skips it.
  EXPECT_TRUE(state.ProgramControlIs(kControlNone));
  EXPECT_EQ(state.MotionWords[Letter('M')], kControlNone);
  for (std::size_t letter = 0; letter < kLetterCount; ++letter) {
    if (letter == Letter('M')) continue;
    EXPECT_EQ(state.WordTable[letter], 0);
    EXPECT_EQ(state.CycleParams[letter], 0);
    EXPECT_TRUE(state.CycleParamVacant[letter]);
    EXPECT_TRUE(state.LetterVacant[letter]);
  }
  EXPECT_EQ(state.MachiningTime, 0);
  EXPECT_EQ(state.Totals.CuttingLength, 0);
  EXPECT_TRUE(state.ModalCallTexts[2].text.empty());
  EXPECT_FALSE(state.Flags.CutterCompOn);
  // RunToTargetMode and ProgramIndex survive Rewind; the cutter compensation flag does not.
  EXPECT_TRUE(state.Flags.RunToTargetMode);
  EXPECT_EQ(state.ProgramIndex, 6);
}

TEST(RewindTest, ClearsLocalVariablesOfEveryLevel) {
  MachineState state;
  RunFields fields;
  // Every entry of every level starts off its default, so each field checked afterwards must have
  // been reset.
  for (auto& level : state.LocalVariables) level.fill({42, false, true});
  Rewind(state, fields, {});
  for (const auto& level : state.LocalVariables) {
    for (const LocalVariable& variable : level) {
      EXPECT_TRUE(variable.vacant);
      EXPECT_FALSE(variable.hasPoint);
      EXPECT_EQ(variable.value, 0);
    }
  }
}

// Since Rewind takes no store, the image must come out byte-identical, and #5221 must still read
// work system 1 X as 8.
TEST(RewindTest, KeepsCommonVariablesAndOffsets) {
  PersistentStore store;
  store.SetCommonVariable(100, 5, false);
  store.SetCommonVariable(999, 6, false);
  store.SetToolOffset(1, 2, 7);
  store.SetWorkOffsetValue(1, 0, 8);
  const PersistentStore::Image before = store.Bytes();

  MachineState state;
  RunFields fields;
  Rewind(state, fields, {});

  EXPECT_EQ(store.Bytes(), before);
  EXPECT_EQ(ReadVariable(state, store, 5221), 8);
}

TEST(RewindTest, RunFieldsStartAfreshButKeepOptionCopiesAndStockShape) {
  RunFields fields;
  fields.Decimals = 4;
  fields.SpecialCodes[3] = 9010;
  fields.StockBox[0] = 50;
  fields.StockDefined = true;
  fields.StockFile = "a.DMF";
  fields.MaxF = 3000;
  fields.MinF = 10;
  fields.SurfaceSpeed = 200;
  fields.WorkCoordShown = 2;
  fields.RotationAngle = 30;
  fields.Tokens = {"G01"};
  MachineState state;

  // Lathe mode with rpmMax 4500: MaxSpindle takes that value and MillingMode turns false.
  Rewind(state, fields, Settings(false, 0, {}, 4500));

  // Decimals, special codes and the stock box are kept. The stock definition and file, feed and
  // speed extremes, shown coordinate system, rotation and tokens restart, with MinF at 1000000 and
  // WorkCoordShown at -1.
  EXPECT_EQ(fields.Decimals, 4);
  EXPECT_EQ(fields.SpecialCodes[3], 9010);
  EXPECT_EQ(fields.StockBox[0], 50);
  EXPECT_FALSE(fields.StockDefined);
  EXPECT_TRUE(fields.StockFile.empty());
  EXPECT_EQ(fields.MaxF, 0);
  EXPECT_EQ(fields.MinF, 1000000);
  EXPECT_EQ(fields.SurfaceSpeed, 0);
  EXPECT_EQ(fields.MaxSpindle, 4500);
  EXPECT_EQ(fields.WorkCoordShown, -1);
  EXPECT_EQ(fields.RotationAngle, 0);
  EXPECT_TRUE(fields.Tokens.empty());
  EXPECT_FALSE(fields.MillingMode);
}

TEST(BlockStepTest, BeginBlockClearsTheBlockWordsAndOnlyThisPassFlag) {
  MachineState state;
  RunFields fields;
  state.LetterValues.fill(3);
  state.LetterVacant.fill(false);
  state.LetterHasPoint.fill(true);
  state.Flags.MacroStatementBlock = {true, true, true};
  fields.IfState = 1;
  fields.WhileState = 0;
  fields.GotoTarget = 100;
  fields.EndNumber = 2;
  fields.DoSkipNumber = 3;

  // Pass index 1 is given, so only MacroStatementBlock[1] is cleared and passes 0 and 2 keep true.
  BeginBlock(state, fields, 1);

  EXPECT_EQ(state.LetterValues, LetterArray<Real>{});
  EXPECT_EQ(state.LetterVacant, FilledLetters(true));
  EXPECT_EQ(state.LetterHasPoint, LetterArray<bool>{});
  EXPECT_EQ(state.Flags.MacroStatementBlock, (std::array<bool, kPassCount>{true, false, true}));
  // Every statement-tracking field, including GotoTarget 100, returns to -1.
  for (std::int32_t value :
       {fields.IfState, fields.WhileState, fields.GotoTarget, fields.EndNumber, fields.DoSkipNumber}) {
    EXPECT_EQ(value, -1);
  }
}

TEST(BlockStepTest, FinishBlockSnapshotsTheCurrentDepthUnlessAMacroStatement) {
  const PersistentStore store;
  MachineState state;
  // Depth 1 plus macro level 1 selects snapshot slot 2, which #4001 reads.
  state.SubprogramDepth = 1;
  state.MacroLevel = 1;
  state.ModalRecord[kOneShotG] = 65;
  state.ModalRecord[kMotionGroup] = 1;

  state.Flags.MacroStatementBlock[kExecutingPass] = true;
  // With the executing pass marked as a macro statement, FinishBlock still clears the one-shot G
  // code but takes no snapshot. So #4001 keeps the default 0 while the live #4201 already reads 1.
  FinishBlock(state);
  EXPECT_EQ(state.OneShotG(), -1);
  EXPECT_EQ(ReadVariable(state, store, 4001), 0) << "a macro statement leaves the snapshot";
  EXPECT_EQ(ReadVariable(state, store, 4201), 1);

  state.Flags.MacroStatementBlock[kExecutingPass] = false;
  // Now the snapshot is taken after the one-shot clear, so slot 2 equals the whole record with -1
  // in kOneShotG.
  FinishBlock(state);
  EXPECT_EQ(ReadVariable(state, store, 4001), 1);
  EXPECT_EQ(state.ModalSnapshots[2], state.ModalRecord);
  EXPECT_EQ(state.ModalSnapshots[2][kOneShotG], -1);
  EXPECT_EQ(state.ModalSnapshots[0][kMotionGroup], 0) << "other depths keep their snapshot";
}

TEST(ProgramControlCodeTest, LivesInTheMSlotAndComparesRounded) {
  MachineState state;
  EXPECT_TRUE(state.ProgramControlIs(kControlNone));
  // The code is stored in the M slot of WordTable; kControlError appears there as -4.
  state.SetProgramControlCode(kControlError);
  EXPECT_EQ(state.WordTable[Letter('M')], -4);
  // The comparison rounds the stored value, so a tiny error above 98 still matches the call code
  // and not the return code.
  state.WordTable[Letter('M')] = 98.0000001L;
  EXPECT_TRUE(state.ProgramControlIs(kControlCall));
  EXPECT_FALSE(state.ProgramControlIs(kControlReturn));
}

TEST(ToolWordTest, HoldsLargeToolNumbersInBothParts) {
  struct Case {
    bool tCodeChangesTool;
    bool m06;
    ToolSelection expected;
  };
  // A T word sets the second part at once. The first part takes the number at once only when T
  // changes the tool, otherwise only after ChangeTool, as M06 does.
  const Case cases[] = {
      {true, false, {300, 300}},
      {false, false, {0, 300}},
      {false, true, {300, 300}},
  };
  for (const Case& c : cases) {
    ToolSelection tool;
    tool.SelectTool(300, c.tCodeChangesTool);
    if (c.m06) tool.ChangeTool();
    EXPECT_EQ(tool, c.expected) << c.tCodeChangesTool << c.m06;
  }
}

// Only 'A'..'Z' map to 0..25. The neighbours '@' and '[', lowercase, '#', digits and a byte above
// 0x7F give none.
TEST(LetterTest, IndexesUpperCaseLettersOnly) {
  EXPECT_EQ(LetterIndex('A'), 0u);
  EXPECT_EQ(LetterIndex('Z'), 25u);
  EXPECT_EQ(Letter('M'), 12u);
  for (int c : {0x40, 0x5B, 0x61, 0x23, 0x30, 0x82}) {
    EXPECT_FALSE(LetterIndex(static_cast<unsigned char>(c)).has_value()) << c;
  }
}

}  // namespace
}  // namespace osmet
