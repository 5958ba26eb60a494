#pragma once
// The plain controls of one page, built from the control table: a group box
// per group, a check box per flag, a text or number field per text or
// number (with "参照" where the control browses), a list per choice and a
// colour button per colour. Every change goes to the model; a refused one
// puts the control back to the model's value.

#include <QObject>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

#include "base/ui.h"
#include "settings/option_controls.h"
#include "settings/settings_model.h"

class QGroupBox;
class QWidget;

namespace osmet {

class SettingsChoosers;

class OptionForm : public QObject {
  Q_OBJECT

 public:
  OptionForm(SettingsModel& model, Ui& ui, SettingsChoosers& choosers, SettingsPage page, QWidget* owner);

  // The group boxes of the page in table order.
  const std::vector<QGroupBox*>& Groups() const { return groups_; }
  // The widget that edits `option`; nullptr when this page has none.
  QWidget* ControlWidget(std::string_view option) const;

  // Every control from the model, enabled or not as its flag says; text
  // fields keep what is typed into them (OK or leaving them takes it).
  void Refresh();
  // Takes the text fields typed into but not yet left; false when one is
  // refused (its message shown, the field focused).
  bool CommitPending();

  // Called after every accepted change (other pages follow the model).
  std::function<void()> changed;

 private:
  struct Binding {
    const OptionControl* control;
    QWidget* widget;  // the check box, field, list or colour button
    QWidget* browse;  // the "参照" button, or nullptr
  };

  QWidget* MakeWidget(const OptionControl& control, QWidget* parent);
  QWidget* MakeBrowseButton(const OptionControl& control, QWidget* field, QWidget* parent);
  void Browse(const OptionControl& control, QWidget* field);
  bool Commit(const OptionControl& control, const QString& text);
  // `fieldText`: a text field shows the model's value too.
  void ShowValue(const Binding& binding, bool fieldText);

  SettingsModel& model_;
  Ui& ui_;
  SettingsChoosers& choosers_;
  std::vector<QGroupBox*> groups_;
  std::vector<Binding> bindings_;
};

}  // namespace osmet
