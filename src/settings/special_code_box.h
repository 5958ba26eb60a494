#pragma once
// The special-code table of the "NCﾏｸﾛ" page: the pattern choice and ten
// pairs of a check box ("O9011 =") and a number field of three digits.

#include <QGroupBox>
#include <array>

#include "settings/settings_model.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace osmet {

class SpecialCodeBox : public QGroupBox {
  Q_OBJECT

 public:
  SpecialCodeBox(SettingsModel& model, QWidget* parent);

  QComboBox* Pattern() const { return pattern_; }
  QCheckBox* Check(int n) const { return checks_[static_cast<std::size_t>(n)]; }
  QLineEdit* Code(int n) const { return codes_[static_cast<std::size_t>(n)]; }

  void Refresh();

 private:
  SettingsModel& model_;
  QComboBox* pattern_;
  std::array<QCheckBox*, kSpecialCodeCells> checks_{};
  std::array<QLineEdit*, kSpecialCodeCells> codes_{};
};

}  // namespace osmet
