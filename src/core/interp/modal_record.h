#pragma once
// The modal record: one-shot G code, the modal G groups and the last value of
// each address word, 43 reals indexed 0..42. Codes are stored as reals holding
// whole numbers and compared after rounding.

#include <array>
#include <cstddef>

#include "base/real.h"

namespace osmet {

inline constexpr std::size_t kModalRecordSize = 43;
using ModalValues = std::array<Real, kModalRecordSize>;

// Indexes of the modal record.
inline constexpr std::size_t kOneShotG = 0;            // non-modal G of the block, -1 = none
inline constexpr std::size_t kMotionGroup = 1;         // 0, 1, 2, 3 (lathe also 90, 92, 94)
inline constexpr std::size_t kPlaneGroup = 2;          // 17, 18, 19
inline constexpr std::size_t kDistanceGroup = 3;       // 90, 91
inline constexpr std::size_t kGroup04 = 4;             // 22, never changed by a block
inline constexpr std::size_t kFeedModeGroup = 5;       // 94, 95 (lathe 98, 99)
inline constexpr std::size_t kUnitsGroup = 6;          // 20, 21
inline constexpr std::size_t kCutterCompGroup = 7;     // 40, 41, 42
inline constexpr std::size_t kLengthCompGroup = 8;     // 43, 44, 49
inline constexpr std::size_t kCycleGroup = 9;          // 73 .. 89, 80 = none
inline constexpr std::size_t kReturnLevelGroup = 10;   // 98, 99
inline constexpr std::size_t kGroup11 = 11;            // lathe 68, 69
inline constexpr std::size_t kMacroModalGroup = 12;    // 66, 67
inline constexpr std::size_t kSurfaceSpeedGroup = 13;  // 96, 97
inline constexpr std::size_t kWorkCoordGroup = 14;     // 54 .. 59
inline constexpr std::size_t kCuttingModeGroup = 15;   // 61 .. 64
inline constexpr std::size_t kRotationGroup = 16;      // 68, 69
// Indexes 17..21 are groups without an assignment; 42 holds nothing.

// Address words: index = kWordA + (letter - 'A'); only some letters are kept.
inline constexpr std::size_t kWordA = 22;
inline constexpr std::size_t kWordB = 23;
inline constexpr std::size_t kWordC = 24;
inline constexpr std::size_t kWordD = 28;
inline constexpr std::size_t kWordE = 29;
inline constexpr std::size_t kWordF = 30;
inline constexpr std::size_t kWordH = 32;
inline constexpr std::size_t kWordM = 34;
inline constexpr std::size_t kWordN = 35;
inline constexpr std::size_t kWordO = 36;  // number of the program being executed
inline constexpr std::size_t kWordS = 40;
inline constexpr std::size_t kWordT = 41;  // tool word, truncated to an integer

// The values Rewind stores, milling or lathe.
const ModalValues& ModalResetValues(bool milling);

}  // namespace osmet
