#pragma once
// The "ｽﾃｰﾀｽﾊﾞｰ" page: the list of the nine bars `CodeStatusList`, the record
// of the chosen bar (visibility, "上"/"下", height, width pad, item text with
// "更新", the font with its name, size and style) and the preview
// `CSPreview`, built as the workbench builds its bars.

#include <QWidget>

#include "settings/settings_model.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace osmet {

class SettingsChoosers;

class StatusBarBox : public QWidget {
  Q_OBJECT

 public:
  StatusBarBox(SettingsModel& model, SettingsChoosers& choosers, QWidget* parent = nullptr);

  QListWidget* Bars() const { return bars_; }
  QCheckBox* Visible() const { return visible_; }
  QLineEdit* Height() const { return height_; }
  QLineEdit* Text() const { return text_; }
  QFrame* Preview() const { return preview_; }
  // The texts of the preview's panels, left to right.
  QStringList PreviewTexts() const;

  void Refresh();
  bool CommitPending();

 private:
  void Edit(std::string_view field, const QString& value);
  void ChooseFont();
  void BuildPreview(const StatusBarView& view);

  SettingsModel& model_;
  SettingsChoosers& choosers_;
  QListWidget* bars_;
  QCheckBox* visible_;
  QRadioButton* top_;
  QRadioButton* bottom_;
  QLineEdit* height_;
  QLineEdit* width_;
  QLineEdit* text_;
  QLabel* fontName_;
  QLabel* fontSize_;
  QLabel* fontStyle_;
  QFrame* preview_;
};

}  // namespace osmet
