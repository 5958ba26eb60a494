/*
 * Holds the option state and keeps its derived tolerance current. The constructor starts from the
 * main-program defaults, and SetSettingsDefaults swaps in the settings-program defaults. The
 * decimal tolerance is recomputed from NCDecimal whenever the options block is replaced.
 */
#include "options/osmet_op.h"

#include <algorithm>

#include "base/numbers.h"
#include "options/option_defaults.h"

namespace osmet {
namespace {

// 10^4932 is the largest power of ten a Real holds.
constexpr std::int32_t kMaxDecimalExponent = 4932;

}  // namespace

Real DecimalToleranceFor(std::int32_t ncDecimal) {
  // For example, NCDecimal 3 gives 0.999/1000 = 0.000999; the clamp treats a negative count as 0
  // and caps a huge count at the largest power a Real holds.
  return 0.999L / IntPower(10.0L, std::clamp(ncDecimal, 0, kMaxDecimalExponent));
}

void PadScriptRegistry(TKStrings& scripts) {
  while (scripts.Count() < kScriptRegistryLines) scripts.Add({});
}

TOsmetOp::TOsmetOp() : options_(MainProgramOptions()) {}

void TOsmetOp::SetSettingsDefaults() {
  options_ = SettingsDefaultOptions();
  statusBars_ = SettingsDefaultStatusBars();
  UpdateDecimalTolerance();
}

void TOsmetOp::UpdateDecimalTolerance() { decimalTolerance_ = DecimalToleranceFor(options_.NCDecimal()); }

void TOsmetOp::LoadPostTable(const std::string& path, Ui& ui) {
  postTable_.Load(path, ui);
  replacementHappened_ = false;
}

std::string TOsmetOp::ApplyPostTable(std::string_view block) {
  lastBlock_ = block;
  return postTable_.Apply(block, replacementHappened_);
}

}  // namespace osmet
