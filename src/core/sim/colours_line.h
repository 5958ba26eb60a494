#pragma once
// The colours of path lines: the six cutting colours chosen by
// LineColourIndex, the rapid colour, and the picture pen rule of the
// printing pictures.

#include <cstdint>

#include "options/field_codec.h"
#include "options/options_block.h"

namespace osmet {

// 1..6 -> Color_Cut1..Color_Cut6; 7 -> Color_Rapid; any other ->
// Color_BackGround.
Colour LineColour(const OptionsBlock& options, std::int32_t index);

// Which cutting colour is in use. Survives Rewind, so a new run continues
// with the colour in use.
struct LineColourState {
  std::int32_t LineColourIndex = 1;
  Colour CuttingColour = 0;

  // A tool change: index 6 becomes 1, 1..5 grow by 1 (other values stay);
  // returns the colour of the new index (the interpreter stores it in
  // CuttingColour).
  Colour NextLineColour(const OptionsBlock& options);
  // The menu items "切削(1)" .. "切削(6)": the index becomes the item's tag and
  // the cutting colour follows it.
  void ChooseLineColour(const OptionsBlock& options, std::int32_t tag);
};

// The picture pen rule: on a printing picture every colour becomes black in
// monochrome printing, and white becomes black otherwise.
Colour PicturePenColour(Colour chosen, bool monochrome);

}  // namespace osmet
