#pragma once
// One of the nine configurable status bars: a row of panels, each as wide as
// its record made it, the last one taking what is left.

#include <QFrame>
#include <QLabel>
#include <optional>
#include <string>
#include <vector>

#include "app/status_bar.h"

namespace osmet {

class StatusBarWidget : public QFrame {
 public:
  explicit StatusBarWidget(QWidget* parent = nullptr);

  // Rebuilds the panels; the bar's height, font and visibility follow.
  void ApplyLayout(const StatusBarLayout& layout, const QFont& font);
  // New texts for the panels (Shift-JIS); nothing keeps a panel's text.
  void SetTexts(const std::vector<std::optional<std::string>>& texts);
  StatusBarAlignment Alignment() const { return alignment_; }

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  QString PanelText(int panel) const;

 private:
  std::vector<QLabel*> panels_;
  StatusBarAlignment alignment_ = StatusBarAlignment::Bottom;
};

}  // namespace osmet
