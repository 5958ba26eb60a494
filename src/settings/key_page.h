#pragma once
// The "ｷｰｶｽﾀﾏｲｽﾞ" page: the menu tree `KeyCustTree` with each item's
// shortcut, the key edit `HotKey`, "割り当てる", the key files, and the
// function bar's controls with a sample button in its height and font.

#include <QWidget>
#include <vector>

#include "base/ui.h"
#include "settings/settings_model.h"

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace osmet {

class HotKeyEdit;
class OptionForm;
class SettingsChoosers;

class KeyPage : public QWidget {
  Q_OBJECT

 public:
  KeyPage(SettingsModel& model, Ui& ui, SettingsChoosers& choosers, QWidget* parent = nullptr);

  QTreeWidget* Tree() const { return tree_; }
  HotKeyEdit* HotKey() const { return hotKey_; }
  QPushButton* AssignButton() const { return assign_; }
  QPushButton* Sample() const { return sample_; }
  OptionForm* FunctionBarForm() const { return functionBar_; }

  // The item of the tree for a menu item's name; nullptr when none.
  QTreeWidgetItem* ItemNamed(std::string_view name) const;

  void Refresh();

 private:
  void BuildTree();
  void ShowShortcuts();
  void Assign();
  void LoadKeyFile();
  void SaveKeyFile();
  void ChooseFunctionBarFont();
  void RefreshSample();

  SettingsModel& model_;
  Ui& ui_;
  SettingsChoosers& choosers_;
  QTreeWidget* tree_;
  HotKeyEdit* hotKey_;
  QPushButton* assign_;
  QPushButton* sample_;
  OptionForm* functionBar_;
  std::vector<KeyTreeRow> rows_;
  Shortcut remembered_;
};

}  // namespace osmet
