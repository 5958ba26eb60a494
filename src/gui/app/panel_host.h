#pragma once
// A panel with status bars: its content between the bars aligned to the top
// and those aligned to the bottom.

#include <QVBoxLayout>
#include <QWidget>

#include "gui/app/status_bar_widget.h"

namespace osmet {

class PanelHost : public QWidget {
 public:
  PanelHost(QWidget* content, QWidget* parent = nullptr);

  // Puts the bar above or below the content, as its alignment says.
  void Place(StatusBarWidget* bar);
  // Puts a widget right above the content, below the bars at the top.
  void PlaceAboveContent(QWidget* widget);
  QWidget* Content() const { return content_; }

 private:
  QWidget* content_;
  QVBoxLayout* layout_;
  QVBoxLayout* top_;
  QVBoxLayout* bottom_;
};

}  // namespace osmet
