#pragma once
// The "ｽｸﾘﾌﾟﾄ登録" page: the group list `GroupList`, the group name and ten
// rows of a label "ｽｸﾘﾌﾟﾄ :NNN", a title and a file name (its list filled
// with the "*.pas" files of the "Script" folder when it opens). Rows are
// disabled while the group has no name.

#include <QWidget>
#include <array>

#include "settings/settings_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace osmet {

class ScriptBox : public QWidget {
  Q_OBJECT

 public:
  ScriptBox(SettingsModel& model, QWidget* parent = nullptr);

  QListWidget* Groups() const { return groups_; }
  QLineEdit* GroupName() const { return name_; }
  QLabel* Label(int n) const { return labels_[static_cast<std::size_t>(n)]; }
  QLineEdit* Title(int n) const { return titles_[static_cast<std::size_t>(n)]; }
  QComboBox* File(int n) const { return files_[static_cast<std::size_t>(n)]; }

  void Refresh();

 private:
  SettingsModel& model_;
  QListWidget* groups_;
  QLineEdit* name_;
  std::array<QLabel*, kScriptsPerGroup> labels_{};
  std::array<QLineEdit*, kScriptsPerGroup> titles_{};
  std::array<QComboBox*, kScriptsPerGroup> files_{};
};

}  // namespace osmet
