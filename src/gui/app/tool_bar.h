#pragma once
// The tool bar: buttons that run menu items, each with a short text and the
// hint of the command set as its tool tip, in groups with separators
// between them. A button is enabled exactly
// when its item is; the view buttons show which view is chosen.

#include <QToolBar>
#include <QToolButton>
#include <map>
#include <string>
#include <string_view>

namespace osmet {

class CommandActions;

class MainToolBar : public QToolBar {
 public:
  MainToolBar(CommandActions& commands, QWidget* parent = nullptr);

  QToolButton* Button(std::string_view name) const;
  // The MOLVEN button and its separator.
  void SetMolvenVisible(bool visible);

 private:
  std::map<std::string, QToolButton*, std::less<>> buttons_;
  QAction* molvenButton_ = nullptr;
  QAction* molvenSeparator_ = nullptr;
};

}  // namespace osmet
