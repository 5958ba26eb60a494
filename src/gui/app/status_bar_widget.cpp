/*
 * Each ApplyLayout deletes the panels and builds them anew from the layout, with fixed widths on
 * all but the last, which stretches. SetTexts then updates them by index.
 */
#include "gui/app/status_bar_widget.h"

#include <QHBoxLayout>

#include "gui/base/qt_text.h"

namespace osmet {

StatusBarWidget::StatusBarWidget(QWidget* parent) : QFrame(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // Panels that do not fit are cut off; they never widen the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setMinimumWidth(1);
  hide();
}

void StatusBarWidget::ApplyLayout(const StatusBarLayout& layout, const QFont& font) {
  // The labels are children of this frame, so deleting them also takes them out of the row layout.
  for (QLabel* panel : panels_) delete panel;
  panels_.clear();
  alignment_ = layout.alignment;
  setFont(font);
  auto* row = static_cast<QHBoxLayout*>(this->layout());
  for (std::size_t i = 0; i < layout.panels.size(); ++i) {
    auto* panel = new QLabel(QStringFromSjis(layout.panels[i].text), this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setTextFormat(Qt::PlainText);
    panel->setFont(font);
    const bool last = i + 1 == layout.panels.size();
    if (!last) panel->setFixedWidth(layout.panels[i].width);
    row->addWidget(panel, last ? 1 : 0);
    panels_.push_back(panel);
  }
  setFixedHeight(layout.height);
  setVisible(layout.visible);
}

void StatusBarWidget::SetTexts(const std::vector<std::optional<std::string>>& texts) {
  // Texts beyond the panel count, and panels beyond the texts, are left alone.
  for (std::size_t i = 0; i < texts.size() && i < panels_.size(); ++i) {
    if (texts[i]) panels_[i]->setText(QStringFromSjis(*texts[i]));
  }
}

// at throws for an index out of range.
QString StatusBarWidget::PanelText(int panel) const { return panels_.at(static_cast<std::size_t>(panel))->text(); }

}  // namespace osmet
