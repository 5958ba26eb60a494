/*
 * Maps a line colour index to an option colour through a table of OptionsBlock accessors, and
 * steps the cutting index on tool changes.
 */
#include "sim/colours_line.h"

#include <iterator>

#include "options/colours.h"

namespace osmet {

namespace {

// Index 1..7 of LineColour, in order.
constexpr Colour (OptionsBlock::*kLineColourOptions[])() const = {
    &OptionsBlock::Color_Cut1, &OptionsBlock::Color_Cut2, &OptionsBlock::Color_Cut3,  &OptionsBlock::Color_Cut4,
    &OptionsBlock::Color_Cut5, &OptionsBlock::Color_Cut6, &OptionsBlock::Color_Rapid,
};

}  // namespace

Colour LineColour(const OptionsBlock& options, std::int32_t index) {
  // Index 0, a negative index, or 8 and above gives the background colour.
  if (index < 1 || index > static_cast<std::int32_t>(std::size(kLineColourOptions))) {
    return options.Color_BackGround();
  }
  return (options.*kLineColourOptions[index - 1])();
}

Colour LineColourState::NextLineColour(const OptionsBlock& options) {
  // The cycle is 1→2→…→6→1. An index of 7 or outside 1..6 is left as it is, so a tool change then
  // returns the rapid or background colour.
  if (LineColourIndex == 6) {
    LineColourIndex = 1;
  } else if (LineColourIndex >= 1 && LineColourIndex <= 5) {
    ++LineColourIndex;
  }
  return LineColour(options, LineColourIndex);
}

// The tag is not range-checked; a tag of 7 makes the rapid colour the cutting colour.
void LineColourState::ChooseLineColour(const OptionsBlock& options, std::int32_t tag) {
  LineColourIndex = tag;
  CuttingColour = LineColour(options, tag);
}

// Monochrome is tested first, so it overrides every colour, not only white.
Colour PicturePenColour(Colour chosen, bool monochrome) {
  if (monochrome || chosen == colours::kWhite) return colours::kBlack;
  return chosen;
}

}  // namespace osmet
