/*
 * Checks the colour choices for drawn lines. LineColour maps an index to an option colour,
 * LineColourState steps through the six cutting colours on each tool change, and PicturePenColour
 * adjusts a pen for pictures. Every colour option gets its own value so that any wrong mapping
 * shows.
 */
#include "sim/colours_line.h"

#include <gtest/gtest.h>

#include "options/colours.h"

namespace osmet {
namespace {

OptionsBlock DistinctColours() {
  OptionsBlock options;
  options.SetColor_Cut1(0x000011);
  options.SetColor_Cut2(0x000022);
  options.SetColor_Cut3(0x000033);
  options.SetColor_Cut4(0x000044);
  options.SetColor_Cut5(0x000055);
  options.SetColor_Cut6(0x000066);
  options.SetColor_Rapid(0x000077);
  options.SetColor_BackGround(0x0000EE);
  return options;
}

TEST(LineColourTest, IndexChoosesTheOption) {
  const OptionsBlock options = DistinctColours();
  const struct {
    std::int32_t index;
    Colour colour;
  } cases[] = {{1, 0x11}, {2, 0x22}, {3, 0x33}, {4, 0x44}, {5, 0x55},
               {6, 0x66}, {7, 0x77}, {0, 0xEE}, {8, 0xEE}, {-1, 0xEE}};
  // Index 7 gives the rapid colour, while 0, 8 and -1 fall back to the background.
  for (const auto& c : cases) EXPECT_EQ(LineColour(options, c.index), c.colour) << c.index;
}

TEST(LineColourTest, ToolChangeStepsThroughTheSixCuttingColours) {
  const OptionsBlock options = DistinctColours();
  LineColourState state;
  // From 6 the next colour wraps around to the first.
  state.LineColourIndex = 6;
  EXPECT_EQ(state.NextLineColour(options), 0x11u);
  EXPECT_EQ(state.LineColourIndex, 1);

  // "切削(3)" then a tool change gives the fourth colour.
  state.ChooseLineColour(options, 3);
  EXPECT_EQ(state.CuttingColour, 0x33u);
  // ChooseLineColour also set the index to 3, so the next tool change gives the fourth colour.
  EXPECT_EQ(state.NextLineColour(options), 0x44u);

  // Values outside 1..6 stay.
  state.LineColourIndex = 0;
  // With index 0 the background colour comes back and the index is not advanced.
  EXPECT_EQ(state.NextLineColour(options), 0xEEu);
  EXPECT_EQ(state.LineColourIndex, 0);
}

TEST(PicturePenRuleTest, BlackInMonochromeWhiteBecomesBlackInColour) {
  const struct {
    Colour chosen;
    bool monochrome;
    Colour drawn;
  } cases[] = {
      {colours::kRed, true, colours::kBlack},  {colours::kWhite, true, colours::kBlack},
      {colours::kRed, false, colours::kRed},   {colours::kWhite, false, colours::kBlack},
      {colours::kTeal, false, colours::kTeal}, {colours::kBlack, false, colours::kBlack},
  };
  // Monochrome draws every pen black; in colour only white turns black.
  for (const auto& c : cases) EXPECT_EQ(PicturePenColour(c.chosen, c.monochrome), c.drawn);
}

}  // namespace
}  // namespace osmet
