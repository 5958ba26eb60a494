#pragma once
// What a G code does in the executing pass, milling and lathe, as data.
#include <cstdint>

namespace osmet {

enum class GAction {
  Motion,             // 0-3: ModalRecord[1]; a modal cycle is cancelled
  OneShot,            // 4, 9, 10, 11, 27, 52, 53: OneShotG
  Plane,              // 17-19: ModalRecord[2]
  Units,              // 20, 21: ModalRecord[6]
  ReferenceReturn,    // 28-30: OneShotG, the axis-given flags cleared
  CompCancel,         // 40
  CompOn,             // 41, 42
  LengthComp,         // milling 43, 44, 49: ModalRecord[8]
  NonModalOnly,       // lathe 43, 44, 49
  EndBlock,           // milling 50: the rest of the block is ignored
  CoordinateSetting,  // milling 92, lathe 50: OneShotG
  LatheThreadCycle,   // lathe 92: ModalRecord[1] := 92, the block ends
  WorkCoordinate,     // 54-59
  CuttingMode,        // 61-64: ModalRecord[15]
  MacroCall,          // 65, 66, 67
  Rotation,           // milling 68
  RotationCancel,     // milling 69
  LatheRotation,      // lathe 68, 69: ModalRecord[11]
  CannedCycle,        // 73, 74, 76-79, 81-89
  CycleCancel,        // 80
  Distance,           // milling 90, 91: ModalRecord[3]
  LatheCycle,         // lathe 90, 94: ModalRecord[1]
  NoEffect,           // lathe 91, 95
  FeedMode,           // milling 94, 95: ModalRecord[5]
  SurfaceSpeed,       // 96, 97: ModalRecord[13]
  ReturnLevel,        // milling 98, 99: ModalRecord[10]
  LatheFeedMode,      // lathe 98, 99: ModalRecord[5]
  StoreOnly,          // any other code 0-99: WordTable[G] only
};

// The action of G `code` (0..99; callers refuse other values first).
GAction GCodeAction(std::int32_t code, bool milling);

}  // namespace osmet
