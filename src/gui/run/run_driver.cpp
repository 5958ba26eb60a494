#include "gui/run/run_driver.h"

#include <QElapsedTimer>

namespace osmet {

RunDriver::RunDriver(RunController& controller, std::function<void()> afterTick, QObject* parent)
    : QObject(parent), controller_(controller), afterTick_(std::move(afterTick)) {
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, &RunDriver::Tick);
}

void RunDriver::Kick() {
  if (controller_.RunActive() && !idle_.isActive()) idle_.start();
}

void RunDriver::Tick() {
  QElapsedTimer slice;
  slice.start();
  // A paced run comes back false after its block (the wait timer goes on);
  // so does a pass that a message box of the step re-entered.
  while (controller_.RunActive() && slice.elapsed() < kSliceMilliseconds) {
    if (!controller_.IdlePass()) break;
  }
  if (controller_.RunActive()) {
    Kick();
  } else {
    idle_.stop();
  }
  afterTick_();
}

}  // namespace osmet
