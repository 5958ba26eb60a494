/*
 * Builds the milling and lathe reset records at compile time from one table of per-slot pairs.
 * ModalResetValues hands out a reference to one of the two.
 */
#include "interp/modal_record.h"

namespace osmet {
namespace {

struct ResetRow {
  std::size_t index;
  std::int32_t milling;
  std::int32_t lathe;
};

// Every index not listed resets to 0 (the O slot is set from the program).
constexpr ResetRow kResetRows[] = {
    {kOneShotG, -1, -1},        {kMotionGroup, 0, 0},        {kPlaneGroup, 17, 18},      {kDistanceGroup, 90, 0},
    {kGroup04, 22, 22},         {kFeedModeGroup, 94, 99},    {kUnitsGroup, 21, 21},      {kCutterCompGroup, 40, 40},
    {kLengthCompGroup, 49, 0},  {kCycleGroup, 80, 80},       {kReturnLevelGroup, 98, 0}, {kGroup11, 50, 69},
    {kMacroModalGroup, 67, 67}, {kSurfaceSpeedGroup, 97, 0}, {kWorkCoordGroup, 54, 54},  {kCuttingModeGroup, 64, 64},
    {kRotationGroup, 69, 0},
};

// Starts from all zeros and writes each listed slot. For example, the plane slot becomes 17 for
// milling and 18 for lathe, and the one-shot slot -1 for both.
constexpr ModalValues BuildResetValues(bool milling) {
  ModalValues values{};
  for (const ResetRow& row : kResetRows) values[row.index] = milling ? row.milling : row.lathe;
  return values;
}

constexpr ModalValues kMillingReset = BuildResetValues(true);
constexpr ModalValues kLatheReset = BuildResetValues(false);

}  // namespace

const ModalValues& ModalResetValues(bool milling) { return milling ? kMillingReset : kLatheReset; }

}  // namespace osmet
