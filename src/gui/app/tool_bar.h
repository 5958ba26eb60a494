#pragma once
// The tool bar: buttons that run menu items, each with a short text and the
// hint of the command set as its tool tip, in groups with separators
// between them. A button is enabled exactly
// when its item is; the view buttons show which view is chosen and are
// hidden in the lathe view.

#include <QToolBar>
#include <QToolButton>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "sim/view_select.h"

namespace osmet {

class CommandActions;

class MainToolBar : public QToolBar {
 public:
  MainToolBar(CommandActions& commands, QWidget* parent = nullptr);

  QToolButton* Button(std::string_view name) const;
  // The MOLVEN button and its separator.
  void SetMolvenVisible(bool visible);
  // The four plane-view buttons: which are down, and whether they show.
  void ShowView(const ViewControls& controls);

 private:
  std::map<std::string, QToolButton*, std::less<>> buttons_;
  // The places of XYBtn, YZBtn, XZBtn and XYZBtn in the bar: a widget in a
  // tool bar shows and hides through its place, not through itself.
  std::array<QAction*, 4> viewButtons_{};
  QAction* molvenButton_ = nullptr;
  QAction* molvenSeparator_ = nullptr;
};

}  // namespace osmet
