/*
 * Maps menu and button names and the BView option to a view, and a view to the state of its
 * controls, by searching kViewItems.
 */
#include "sim/view_select.h"

#include <cstddef>

namespace osmet {

std::optional<ViewKind> ViewOfItem(std::string_view name) {
  for (const ViewItem& item : kViewItems) {
    if (name == item.menuItem || (!item.button.empty() && name == item.button)) return item.view;
  }
  return std::nullopt;
}

ViewKind ViewOfOption(std::int32_t bView) {
  for (const ViewItem& item : kViewItems) {
    if (static_cast<std::int32_t>(item.view) == bView) return item.view;
  }
  return ViewKind::XY;
}

ViewControls ViewControlsOf(ViewKind view) {
  ViewControls controls;
  controls.checkedItem = view;
  // The first four items are in buttonDown's order, so index i pairs button i with its view.
  for (std::size_t i = 0; i < controls.buttonDown.size(); ++i) controls.buttonDown[i] = kViewItems[i].view == view;
  controls.buttonsVisible = view != ViewKind::Lathe;
  controls.rotateEnabled = view == ViewKind::XYZ;
  return controls;
}

void SetView(ViewState& state, RunFields& fields, ViewKind view) {
  state.View = view;
  fields.MillingMode = state.MillingMode();
}

}  // namespace osmet
