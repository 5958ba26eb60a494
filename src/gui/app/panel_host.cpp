#include "gui/app/panel_host.h"

namespace osmet {

PanelHost::PanelHost(QWidget* content, QWidget* parent)
    : QWidget(parent), content_(content), top_(new QVBoxLayout), bottom_(new QVBoxLayout) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QVBoxLayout* bars : {top_, bottom_}) {
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
  }
  layout->addLayout(top_);
  layout->addWidget(content, 1);
  layout->addLayout(bottom_);
}

void PanelHost::Place(StatusBarWidget* bar) {
  top_->removeWidget(bar);
  bottom_->removeWidget(bar);
  (bar->Alignment() == StatusBarAlignment::Top ? top_ : bottom_)->addWidget(bar);
}

}  // namespace osmet
