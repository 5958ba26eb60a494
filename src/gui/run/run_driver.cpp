#include "gui/run/run_driver.h"

#include <QElapsedTimer>

#include "gui/base/core_guard.h"

namespace osmet {

RunDriver::RunDriver(RunController& controller, Ui& ui, std::function<void()> afterTick, QObject* parent)
    : QObject(parent), controller_(controller), ui_(ui), afterTick_(std::move(afterTick)) {
  idle_.setInterval(0);
  connect(&idle_, &QTimer::timeout, this, &RunDriver::Tick);
}

void RunDriver::Kick() {
  if (controller_.RunActive() && !idle_.isActive()) idle_.start();
}

void RunDriver::Tick() {
  if (!GuardCore(ui_, [this] { Steps(); })) idle_.stop();
}

void RunDriver::Steps() {
  QElapsedTimer slice;
  slice.start();
  // A paced run comes back false after its block (the wait timer goes on);
  // so does a pass that a message box of the step re-entered.
  bool paced = false;
  while (controller_.RunActive() && slice.elapsed() < kSliceMilliseconds) {
    if (!controller_.IdlePass()) {
      paced = true;
      break;
    }
  }
  const bool active = controller_.RunActive();
  if (active) {
    Kick();
  } else {
    idle_.stop();
  }
  if (paced || !active || !sinceShown_.isValid() || sinceShown_.elapsed() >= kShowMilliseconds) {
    sinceShown_.start();
    afterTick_();
  }
}

}  // namespace osmet
