/*
 * Tests the window layout rules: the starting editor width, restoring saved window geometry, and
 * saving geometry and editor width on close.
 */
#include "app/layout.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

TEST(LayoutTest, EditorWidthZeroIsAThirdOfTheWindow) {
  // A width of zero or less means a third of the window, in whole pixels: 1000 / 3 gives 333.
  EXPECT_EQ(StartEditorWidth(0, 900), 300);
  EXPECT_EQ(StartEditorWidth(0, 1000), 333);
  EXPECT_EQ(StartEditorWidth(-4, 900), 300);
  EXPECT_EQ(StartEditorWidth(250, 900), 250);
}

TEST(LayoutTest, SavedGeometryOnlyWithBackWinPosAndAUsableSize) {
  OptionsBlock options;
  options.SetWinLeft(10);
  options.SetWinTop(20);
  options.SetWinWidth(800);
  options.SetWinHeight(600);
  // The saved values are used only once BackWinPos is set, and a width of 0 makes them unusable
  // again.
  EXPECT_EQ(SavedWindowGeometry(options), std::nullopt);
  options.SetBackWinPos(true);
  EXPECT_EQ(SavedWindowGeometry(options), (WindowGeometry{10, 20, 800, 600}));
  options.SetWinWidth(0);
  EXPECT_EQ(SavedWindowGeometry(options), std::nullopt);
}

TEST(LayoutTest, CloseSavesGeometryAndTheEditorWidthOnlyBesideTheDrawing) {
  OptionsBlock options;
  options.SetEditorWidth(123);
  // With no editor width given, the stored 123 stays, while all four geometry values are
  // overwritten.
  SaveWindowLayout(options, {1, 2, 3, 4}, std::nullopt);
  EXPECT_EQ(options.WinLeft(), 1);
  EXPECT_EQ(options.WinTop(), 2);
  EXPECT_EQ(options.WinWidth(), 3);
  EXPECT_EQ(options.WinHeight(), 4);
  EXPECT_EQ(options.EditorWidth(), 123);
  SaveWindowLayout(options, {1, 2, 3, 4}, 456);
  EXPECT_EQ(options.EditorWidth(), 456);
}

}  // namespace
}  // namespace osmet
