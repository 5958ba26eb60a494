/*
 * Maps each G code number to the action the executing pass takes for it, with separate milling and
 * lathe answers. Codes are grouped into inclusive ranges that share one action. GCodeAction scans
 * these ranges in order and picks the milling or lathe column by its flag. A code in no range is
 * only stored.
 */
#include "interp/g_code_table.h"

#include <array>
#include <cstddef>

namespace osmet {
namespace {

// An inclusive span first..last of codes with one action per machine kind; in the table first
// never exceeds last.
struct GCodeRange {
  std::int32_t first;
  std::int32_t last;
  GAction milling;
  GAction lathe;
};

// Ranges are ascending and disjoint, so at most one matches a code; gaps such as 5 to 8 or 75 fall
// through to StoreOnly.
constexpr std::array kGCodeRanges{
    GCodeRange{0, 3, GAction::Motion, GAction::Motion},
    GCodeRange{4, 4, GAction::OneShot, GAction::OneShot},
    GCodeRange{9, 11, GAction::OneShot, GAction::OneShot},
    GCodeRange{17, 19, GAction::Plane, GAction::Plane},
    GCodeRange{20, 21, GAction::Units, GAction::Units},
    GCodeRange{27, 27, GAction::OneShot, GAction::OneShot},
    GCodeRange{28, 30, GAction::ReferenceReturn, GAction::ReferenceReturn},
    GCodeRange{40, 40, GAction::CompCancel, GAction::CompCancel},
    GCodeRange{41, 42, GAction::CompOn, GAction::CompOn},
    GCodeRange{43, 44, GAction::LengthComp, GAction::NonModalOnly},
    GCodeRange{49, 49, GAction::LengthComp, GAction::NonModalOnly},
    GCodeRange{50, 50, GAction::EndBlock, GAction::CoordinateSetting},
    GCodeRange{52, 53, GAction::OneShot, GAction::OneShot},
    GCodeRange{54, 59, GAction::WorkCoordinate, GAction::WorkCoordinate},
    GCodeRange{61, 64, GAction::CuttingMode, GAction::CuttingMode},
    GCodeRange{65, 67, GAction::MacroCall, GAction::MacroCall},
    GCodeRange{68, 68, GAction::Rotation, GAction::LatheRotation},
    GCodeRange{69, 69, GAction::RotationCancel, GAction::LatheRotation},
    GCodeRange{73, 74, GAction::CannedCycle, GAction::CannedCycle},
    GCodeRange{76, 79, GAction::CannedCycle, GAction::CannedCycle},
    GCodeRange{80, 80, GAction::CycleCancel, GAction::CycleCancel},
    GCodeRange{81, 89, GAction::CannedCycle, GAction::CannedCycle},
    GCodeRange{90, 90, GAction::Distance, GAction::LatheCycle},
    GCodeRange{91, 91, GAction::Distance, GAction::NoEffect},
    GCodeRange{92, 92, GAction::CoordinateSetting, GAction::LatheThreadCycle},
    GCodeRange{94, 94, GAction::FeedMode, GAction::LatheCycle},
    GCodeRange{95, 95, GAction::FeedMode, GAction::NoEffect},
    GCodeRange{96, 97, GAction::SurfaceSpeed, GAction::SurfaceSpeed},
    GCodeRange{98, 99, GAction::ReturnLevel, GAction::LatheFeedMode},
};

}  // namespace

GAction GCodeAction(std::int32_t code, bool milling) {
  for (const GCodeRange& range : kGCodeRanges) {
    // Example: code 92 matches only {92, 92}, giving CoordinateSetting when milling and
    // LatheThreadCycle on a lathe.
    if (code >= range.first && code <= range.last) return milling ? range.milling : range.lathe;
  }
  return GAction::StoreOnly;
}

}  // namespace osmet
