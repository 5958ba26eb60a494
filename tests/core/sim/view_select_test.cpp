/*
 * Tests the helpers that choose a view. ViewOfItem maps menu item and tool button names to a
 * ViewKind and gives nullopt for an empty or unknown name; ViewOfOption maps a stored option
 * number, where 3 gives XYZ and 9 gives XY. ViewControlsOf gives which plane buttons are down and
 * whether the buttons and rotation are available. SetView stores the view and turns MillingMode
 * off for the lathe view and back on for a plane view.
 */
#include "sim/view_select.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

TEST(ViewSelectTest, MenuItemsAndButtonsNameTheirViews) {
  EXPECT_EQ(ViewOfItem("ViewXY"), ViewKind::XY);
  EXPECT_EQ(ViewOfItem("YZBtn"), ViewKind::YZ);
  EXPECT_EQ(ViewOfItem("ViewXZ"), ViewKind::XZ);
  EXPECT_EQ(ViewOfItem("XYZBtn"), ViewKind::XYZ);
  EXPECT_EQ(ViewOfItem("ViewLN"), ViewKind::Lathe);
  EXPECT_EQ(ViewOfItem(""), std::nullopt);
  EXPECT_EQ(ViewOfItem("ViewQQ"), std::nullopt);
  EXPECT_EQ(ViewOfOption(3), ViewKind::XYZ);
  EXPECT_EQ(ViewOfOption(9), ViewKind::XY);
}

TEST(ViewSelectTest, ControlsFollowTheView) {
  const ViewControls xyz = ViewControlsOf(ViewKind::XYZ);
  EXPECT_EQ(xyz.buttonDown, (std::array<bool, 4>{false, false, false, true}));
  EXPECT_TRUE(xyz.buttonsVisible);
  EXPECT_TRUE(xyz.rotateEnabled);
  const ViewControls lathe = ViewControlsOf(ViewKind::Lathe);
  // The lathe view has no plane button down, shows none and cannot rotate; of the views checked,
  // rotation is enabled only in XYZ.
  EXPECT_EQ(lathe.buttonDown, (std::array<bool, 4>{}));
  EXPECT_FALSE(lathe.buttonsVisible);
  EXPECT_FALSE(lathe.rotateEnabled);
  EXPECT_FALSE(ViewControlsOf(ViewKind::XY).rotateEnabled);
}

TEST(ViewSelectTest, LatheViewTurnsMillingModeOff) {
  ViewState state;
  RunFields fields;
  SetView(state, fields, ViewKind::Lathe);
  EXPECT_FALSE(fields.MillingMode);
  SetView(state, fields, ViewKind::XZ);
  EXPECT_TRUE(fields.MillingMode);
  EXPECT_EQ(state.View, ViewKind::XZ);
}

}  // namespace
}  // namespace osmet
