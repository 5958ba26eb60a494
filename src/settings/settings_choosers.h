#pragma once
// The choosers of the settings window that the Ui port has no call for: a
// folder ("ﾌｫﾙﾀﾞの選択"), a font (fixed pitch only for the editor) and a
// colour. Tests give the window answers of their own.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace osmet {

class SettingsChoosers {
 public:
  virtual ~SettingsChoosers() = default;
  // The folder chosen (a path), nothing when cancelled.
  virtual std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) = 0;
  virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& start, bool fixedPitchOnly) = 0;
  virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& start) = 0;
};

// QFileDialog, QFontDialog and QColorDialog.
class QtSettingsChoosers final : public SettingsChoosers {
 public:
  std::optional<QString> ChooseFolder(QWidget* parent, const QString& start) override;
  std::optional<QFont> ChooseFont(QWidget* parent, const QFont& start, bool fixedPitchOnly) override;
  std::optional<QColor> ChooseColour(QWidget* parent, const QColor& start) override;
};

}  // namespace osmet
