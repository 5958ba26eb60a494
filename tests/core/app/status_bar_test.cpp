/*
 * Checks how a status bar item string becomes panels. The string is read two characters at a time,
 * a letter and then a digit. FillStatusPanels gives each pair a text and a pixel width, and
 * ApplyStatusBar turns a bar record and a font height into a whole layout. RefreshStatusPanels and
 * RefreshStatusBars give only the texts, with a flag for a stop. Every test builds its inputs from
 * one fixture state whose machine end position X of 110 sits against a work offset of 100, so X0
 * reads 10.000 with three decimals.
 */
#include "app/status_bar.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/cp932.h"

namespace osmet {
namespace {

class StatusBarTest : public ::testing::Test {
 protected:
  StatusBarTest() {
    state_.ProgramIndex = 0;
    state_.EndPosMachine = {110, 0, 0};
    state_.WorkOffset = {100, 0, 0};
  }

  // Uses three decimals and the letter 'O', and is built on each call, after any change a test
  // makes to state_.
  StatusItemInputs Inputs() const { return {state_, 3, 'O'}; }

  MachineState state_;
};

TEST_F(StatusBarTest, PanelsAreMeasuredWithTheSampleProgram) {
  const auto panels = FillStatusPanels("O0X0", 12, 12, Inputs());
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_EQ(panels[0].text, "O:1000");
  // The width is the pad plus the text length times half the font height: 12 + 6 × 12 / 2 = 48.
  EXPECT_EQ(panels[0].width, 12 + 6 * 6);
  EXPECT_EQ(panels[1].text, "X   10.000");
  EXPECT_EQ(panels[1].width, 12 + 10 * 6);
  // A string that is built to its end gets one closing panel with no text and no width.
  EXPECT_EQ(panels[2].text, "");
  EXPECT_EQ(panels[2].width, 0);
}

TEST_F(StatusBarTest, UnknownLetterLeavesItsPanelEmpty) {
  const auto panels = FillStatusPanels("O0Q1X0", 12, 12, Inputs());
  ASSERT_EQ(panels.size(), 4u);
  EXPECT_EQ(panels[0].text, "O:1000");
  EXPECT_EQ(panels[1].text, "");
  // A letter with no item keeps its place as an empty panel only the pad wide, and the items after
  // it are still built.
  EXPECT_EQ(panels[1].width, 12);
  EXPECT_EQ(panels[2].text, "X   10.000");
  EXPECT_EQ(panels[3].text, "");
}

TEST_F(StatusBarTest, UnknownDigitStopsTheBuilding) {
  // A known letter with an unknown digit ends the building at its own empty panel, so Y0 is never
  // reached.
  const auto panels = FillStatusPanels("O0X9Y0", 12, 12, Inputs());
  ASSERT_EQ(panels.size(), 2u);  // O0 and the empty X9 panel; no closing panel
  EXPECT_EQ(panels[0].text, "O:1000");
  EXPECT_EQ(panels[1].text, "");
  EXPECT_EQ(panels[1].width, 12);
}

TEST_F(StatusBarTest, ItemTextShapes) {
  // An empty string gives no panels, not even the closing one, and a trailing odd character is
  // dropped.
  EXPECT_TRUE(FillStatusPanels("", 12, 12, Inputs()).empty());
  const auto lone = FillStatusPanels("O", 12, 12, Inputs());  // no full pair: only the closing panel
  ASSERT_EQ(lone.size(), 1u);
  EXPECT_EQ(lone[0].text, "");
  const auto odd = FillStatusPanels("O0X", 12, 12, Inputs());
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[0].text, "O:1000");
}

TEST_F(StatusBarTest, PanelWidthRounding) {
  struct Case {
    const char* items;  // one item
    std::int32_t pad;
    std::int32_t fontHeight;
    std::int32_t width;
  };
  // The width is pad + |font height| × length / 2, rounded half to even, and the sum is made
  // positive: -100 + 6 × 12 / 2 = -64 gives 64.
  const Case cases[] = {
      {"O0", 0, 9, 27},      // "O:1000": 6 x 9 / 2
      {"T2", 0, 9, 18},      // "T  5": 4 x 9 / 2
      {"M0", 0, 5, 12},      // "M1234": 12.5 -> 12 (halves to even)
      {"M0", 0, 1, 2},       // 2.5 -> 2
      {"G1", 0, 5, 8},       // "G01": 7.5 -> 8
      {"G1", 0, 1, 2},       // 1.5 -> 2
      {"X0", 1, 5, 26},      // "X   10.000": 10 x 5 / 2 + 1
      {"O0", 12, -12, 48},   // the sign of the font height does not matter
      {"O0", -100, 12, 64},  // the sum is taken as a positive number
  };
  // Gives T2, M0 and G1 the texts the cases measure.
  state_.ToolWord = {5, 3};
  state_.ModalRecord[kWordM] = 1234;
  state_.ModalRecord[kMotionGroup] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.items << " " << c.fontHeight);
    const auto panels = FillStatusPanels(c.items, c.pad, c.fontHeight, Inputs());
    // One item panel plus the closing panel.
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0].width, c.width);
  }
}

// Builds a bar record with a fixed bar width of 12 and font size 9, while visibility, alignment,
// height and items vary.
StatusBarConf Record(bool visible, std::uint8_t align, std::int32_t height, const char* items) {
  StatusBarConf record;
  record.SetBarVisible(visible);
  record.SetBarAlign(align);
  record.SetBarWidth(12);
  record.SetBarHeight(height);
  record.SetBarText(items);
  record.SetFontName(cp932::FromUtf8("ＭＳ ゴシック"));
  record.SetFontSize(9);
  record.SetFontStyle(0);
  return record;
}

TEST_F(StatusBarTest, LayoutFollowsTheRecord) {
  // A font height of -12 measures like 12, so the first panel is 48 wide, as in the first test.
  const StatusBarLayout layout = ApplyStatusBar(Record(true, 1, 18, "O0X0"), -12, Inputs());
  EXPECT_TRUE(layout.visible);
  EXPECT_EQ(layout.alignment, StatusBarAlignment::Top);
  EXPECT_EQ(layout.height, 18);
  EXPECT_EQ(layout.fontNameSjis, cp932::FromUtf8("ＭＳ ゴシック"));
  EXPECT_EQ(layout.fontSize, 9);
  EXPECT_FALSE(layout.bold);
  EXPECT_FALSE(layout.italic);
  ASSERT_EQ(layout.panels.size(), 3u);
  EXPECT_EQ(layout.panels[0].width, 48);

  // Alignment 1 gives Top, and both 2 and 0 give Bottom.
  EXPECT_EQ(ApplyStatusBar(Record(false, 2, 18, ""), 12, Inputs()).alignment, StatusBarAlignment::Bottom);
  EXPECT_EQ(ApplyStatusBar(Record(false, 0, 18, ""), 12, Inputs()).alignment, StatusBarAlignment::Bottom);
  // Visibility comes from the record even when the record has items.
  EXPECT_FALSE(ApplyStatusBar(Record(false, 2, 18, "O0"), 12, Inputs()).visible);
  EXPECT_TRUE(ApplyStatusBar(Record(false, 2, 18, ""), 12, Inputs()).panels.empty());
}

TEST_F(StatusBarTest, HeightZeroIsOneAndAHalfFontHeights) {
  struct Case {
    std::int32_t recordHeight;
    std::int32_t fontHeight;
    std::int32_t height;
  };
  // A height of 0 or less becomes 1.5 × |font height|, rounded half to even: 13 gives 19.5 and so
  // 20, and 11 gives 16.5 and so 16.
  const Case cases[] = {
      {0, -12, 18}, {0, 12, 18},  {0, 13, 20},  // 19.5 -> 20
      {0, 11, 16},                              // 16.5 -> 16
      {25, 12, 25}, {-5, 12, 18},               // a negative height is no height
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fontHeight);
    EXPECT_EQ(ApplyStatusBar(Record(true, 1, c.recordHeight, "O0"), c.fontHeight, Inputs()).height, c.height);
  }
}

TEST_F(StatusBarTest, FontStyleBits) {
  for (std::int32_t style = 0; style < 4; ++style) {
    StatusBarConf record = Record(true, 1, 18, "");
    record.SetFontStyle(style);
    const StatusBarLayout layout = ApplyStatusBar(record, 12, Inputs());
    // Bit 0 of the style sets bold and bit 1 sets italic, so 3 sets both.
    EXPECT_EQ(layout.bold, style == 1 || style == 3);
    EXPECT_EQ(layout.italic, style == 2 || style == 3);
  }
}

TEST_F(StatusBarTest, RefreshGivesTextsUntilABadItem) {
  // With ProgramIndex 0 the program items read this entry.
  const std::vector<std::string> programs = {"O:0012 (ABC)"};
  auto refresh = RefreshStatusPanels("O0Q1X0", Inputs(), programs);
  // An unknown letter only leaves a null text and does not stop the refresh.
  EXPECT_FALSE(refresh.stopped);
  ASSERT_EQ(refresh.texts.size(), 3u);
  EXPECT_EQ(refresh.texts[0], std::optional<std::string>("O:0012"));
  EXPECT_EQ(refresh.texts[1], std::nullopt);
  EXPECT_EQ(refresh.texts[2], std::optional<std::string>("X   10.000"));

  // X7 stops the refresh, the texts gathered before it stay, and no closing entry is added.
  refresh = RefreshStatusPanels("O1X7X0", Inputs(), programs);
  EXPECT_TRUE(refresh.stopped);
  ASSERT_EQ(refresh.texts.size(), 1u);
  EXPECT_EQ(refresh.texts[0], std::optional<std::string>("(ABC)               "));
}

TEST_F(StatusBarTest, StopEndsTheRefreshOfAllBars) {
  StatusBarRecords records;
  // Bar 0 gives texts for O0 and X0. Bar 1 is skipped as hidden and bar 2 for having no full pair.
  // Bar 3 stops at Gz after X0, and that stop leaves bar 4 empty although Y0 is a valid item.
  records[0] = Record(true, 1, 18, "O0X0");
  records[1] = Record(false, 1, 18, "X0");  // not visible
  records[2] = Record(true, 1, 18, "X");    // no full pair
  records[3] = Record(true, 1, 18, "X0Gz");
  records[4] = Record(true, 1, 18, "Y0");
  const std::vector<std::string> programs = {"O:0012 (ABC)"};
  const auto bars = RefreshStatusBars(records, Inputs(), programs);
  EXPECT_EQ(bars[0].size(), 2u);
  EXPECT_TRUE(bars[1].empty());
  EXPECT_TRUE(bars[2].empty());
  ASSERT_EQ(bars[3].size(), 1u);
  EXPECT_EQ(bars[3][0], std::optional<std::string>("X   10.000"));
  EXPECT_TRUE(bars[4].empty());
}

}  // namespace
}  // namespace osmet
