/*
 * Stacks three things with no margins or spacing: a layout of top-aligned bars, the content, which
 * takes all spare height, and a layout of bottom-aligned bars; Place moves a status bar between
 * the two bar layouts.
 */
#include "gui/app/panel_host.h"

namespace osmet {

PanelHost::PanelHost(QWidget* content, QWidget* parent)
    : QWidget(parent),
      content_(content),
      layout_(new QVBoxLayout(this)),
      top_(new QVBoxLayout),
      bottom_(new QVBoxLayout) {
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  for (QVBoxLayout* bars : {top_, bottom_}) {
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
  }
  layout_->addLayout(top_);
  layout_->addWidget(content, 1);
  layout_->addLayout(bottom_);
}

void PanelHost::PlaceAboveContent(QWidget* widget) { layout_->insertWidget(layout_->indexOf(content_), widget); }

void PanelHost::Place(StatusBarWidget* bar) {
  // The bar is removed from both layouts first, so a bar whose alignment changed moves and never
  // sits in both.
  top_->removeWidget(bar);
  bottom_->removeWidget(bar);
  (bar->Alignment() == StatusBarAlignment::Top ? top_ : bottom_)->addWidget(bar);
}

}  // namespace osmet
