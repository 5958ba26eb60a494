#pragma once
// The settings window `TOsmetSetMainForm` ("ｵﾌﾟｼｮﾝ設定"): fourteen pages over
// the settings model, and the buttons "OK" and "ｷｬﾝｾﾙ". OK takes the fields
// still being typed in, writes the files through the model and closes the
// window; a refusal or a failed write keeps it open. Cancel closes it
// without writing. When the parameter file could not be read only Cancel is
// left.

#include <QDialog>
#include <string_view>
#include <vector>

#include "base/ui.h"
#include "settings/settings_model.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace osmet {

class EditorPage;
class KeyPage;
class OptionForm;
class ScriptBox;
class SettingsChoosers;
class SpecialCodeBox;
class StatusBarBox;

class SettingsWindow : public QDialog {
  Q_OBJECT

 public:
  SettingsWindow(SettingsModel& model, Ui& ui, SettingsChoosers& choosers, QWidget* parent = nullptr);

  QTabWidget* Tabs() const { return tabs_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* ClearHistoryButton() const { return clearHistory_; }
  QPlainTextEdit* Memo(Memo memo) const { return memo == Memo::Atc ? atc_ : ctl_; }
  EditorPage* Editor() const { return editor_; }
  KeyPage* Keys() const { return keys_; }
  SpecialCodeBox* SpecialCodes() const { return specialCodes_; }
  StatusBarBox* StatusBars() const { return statusBars_; }
  ScriptBox* Scripts() const { return scripts_; }
  // The widget of a plain control by its option's name; nullptr when none.
  QWidget* ControlWidget(std::string_view option) const;

 private:
  QWidget* FormPage(SettingsPage page, std::vector<QWidget*> extras = {});
  QPlainTextEdit* MakeMemo(enum Memo memo, const char* name);
  void RefreshAll();
  void Accept();

  SettingsModel& model_;
  Ui& ui_;
  SettingsChoosers& choosers_;
  QTabWidget* tabs_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* clearHistory_ = nullptr;
  QPlainTextEdit* atc_ = nullptr;
  QPlainTextEdit* ctl_ = nullptr;
  std::vector<OptionForm*> forms_;
  EditorPage* editor_ = nullptr;
  KeyPage* keys_ = nullptr;
  SpecialCodeBox* specialCodes_ = nullptr;
  StatusBarBox* statusBars_ = nullptr;
  ScriptBox* scripts_ = nullptr;
};

}  // namespace osmet
