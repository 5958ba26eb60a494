/*
 * Replaces stored option values that the settings controls cannot show with the value those
 * controls show instead. Each check is independent of the others, so a value already in range is
 * kept.
 */
#include "settings/display_rules.h"

namespace osmet {
namespace {

constexpr std::int32_t kShownDecimals = 3;
constexpr Real kShownRapidFeed = 5000.0L;
constexpr Real kShownZoomScale = 1.5L;
constexpr std::int32_t kAtanFormCount = 5;
constexpr std::int32_t kMolvenDncPath = 1;

}  // namespace

void ApplyDisplayRules(OptionsBlock& options) {
  if (options.NCDecimal() <= 0) options.SetNCDecimal(kShownDecimals);
  // Written so that a NaN counts as not positive.
  if (!(options.G0_F() > 0)) options.SetG0_F(kShownRapidFeed);
  if (!(options.ZoomScale() > 0)) options.SetZoomScale(kShownZoomScale);
  // For example, an ATAN_Op of 7 or -1 becomes 0, and 0..4 are kept.
  if (options.ATAN_Op() < 0 || options.ATAN_Op() >= kAtanFormCount) options.SetATAN_Op(0);
  if (options.MolvenType() != kMolvenDncPath) options.SetMolvenType(0);
}

}  // namespace osmet
