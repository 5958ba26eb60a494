#pragma once
// Choosing a view: the menu items of "座標視点(&V)" and the four tool buttons
// of the plane views, and what each choice turns on or off.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interp/run_fields.h"
#include "sim/view_state.h"

namespace osmet {

// The menu item of a view ("ViewXY" ... "ViewLN") and its tool button
// ("XYBtn" ... "XYZBtn"; the lathe view has none).
struct ViewItem {
  ViewKind view;
  std::string_view menuItem;
  std::string_view button;
};

inline constexpr std::array<ViewItem, 5> kViewItems = {{
    {ViewKind::XY, "ViewXY", "XYBtn"},
    {ViewKind::YZ, "ViewYZ", "YZBtn"},
    {ViewKind::XZ, "ViewXZ", "XZBtn"},
    {ViewKind::XYZ, "ViewXYZ", "XYZBtn"},
    {ViewKind::Lathe, "ViewLN", ""},
}};

// The view a menu item or a tool button chooses; nullopt for other names.
std::optional<ViewKind> ViewOfItem(std::string_view name);
// The view at start, from the option BView (an unknown value gives XY).
ViewKind ViewOfOption(std::int32_t bView);

// The state of the controls for a view: the one checked menu item, the
// buttons down, whether the buttons show (not in the lathe view) and
// whether the rotate command is enabled (3-D view only).
struct ViewControls {
  ViewKind checkedItem = ViewKind::XY;
  std::array<bool, 4> buttonDown{};  // XYBtn, YZBtn, XZBtn, XYZBtn
  bool buttonsVisible = true;
  bool rotateEnabled = false;
};
ViewControls ViewControlsOf(ViewKind view);

// SetView: the view changes and MillingMode follows it (milling unless the
// lathe view). The caller redraws.
void SetView(ViewState& state, RunFields& fields, ViewKind view);

}  // namespace osmet
