#pragma once
// The "ｴﾃﾞｨﾀ" page: the element list with the colour grid, the font button,
// scroll bars, underline, margins and the line-number check, and the
// preview `TestEditor` (the workbench's editor, read-only) showing the five
// sample lines in the colours chosen.

#include <QWidget>
#include <string_view>
#include <vector>

#include "base/ui.h"
#include "settings/settings_model.h"

class QListWidget;

namespace osmet {

class ColourGrid;
class NcEditor;
class SettingsChoosers;

class EditorPage : public QWidget {
  Q_OBJECT

 public:
  EditorPage(SettingsModel& model, SettingsChoosers& choosers, QWidget* parent = nullptr);

  QListWidget* Elements() const { return elements_; }
  ColourGrid* Grid() const { return grid_; }
  NcEditor* Preview() const { return preview_; }
  QWidget* ControlWidget(std::string_view name) const;

  void Refresh();
  bool CommitPending();

 private:
  void ChooseFont();
  bool Commit(const EditorControl& control, const QString& text);

  SettingsModel& model_;
  SettingsChoosers& choosers_;
  QListWidget* elements_;
  ColourGrid* grid_;
  NcEditor* preview_;
  std::vector<std::pair<const EditorControl*, QWidget*>> controls_;
};

}  // namespace osmet
