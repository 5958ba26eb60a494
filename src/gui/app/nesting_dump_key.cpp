/*
 * Watches every key press in the application through a filter installed in the constructor and
 * removed in the destructor. A press of the alphanumeric key on any widget whose top-level window
 * is the watched one calls the dump and is consumed.
 */
#include "gui/app/nesting_dump_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

namespace osmet {
namespace {

// The alphanumeric key, alone or with Shift, as Qt names it.
bool IsAlphanumericKey(int key) { return key == Qt::Key_Eisu_toggle || key == Qt::Key_Eisu_Shift; }

}  // namespace

NestingDumpKey::NestingDumpKey(QWidget* window, std::function<void()> dump)
    : QObject(window), window_(window), dump_(std::move(dump)) {
  qApp->installEventFilter(this);
}

NestingDumpKey::~NestingDumpKey() {
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

bool NestingDumpKey::eventFilter(QObject* watched, QEvent* event) {
  // window_ turns null once the window is destroyed, and from then on every event passes.
  if (event->type() != QEvent::KeyPress || window_ == nullptr || !watched->isWidgetType()) return false;
  if (static_cast<QWidget*>(watched)->window() != window_) return false;
  if (!IsAlphanumericKey(static_cast<QKeyEvent*>(event)->key())) return false;
  dump_();
  return true;
}

}  // namespace osmet
