#pragma once
// The idle handler of a run: while run control has a run active, a
// zero-interval timer steps it. Each tick runs idle passes for about one
// frame (kSliceMilliseconds) and then yields to the event loop, so that Esc,
// Tab, the menus and the repaint of the picture stay responsive however fast
// the blocks go. A continuous run shows its progress (caret, status bars,
// picture) at most every kShowMilliseconds: showing the executing line
// costs as much as thousands of blocks, and no eye follows it faster.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

#include "base/ui.h"
#include "run/run_controller.h"

namespace osmet {

class RunDriver : public QObject {
 public:
  static constexpr int kSliceMilliseconds = 15;
  static constexpr int kShowMilliseconds = 40;

  // `afterTick` runs after a tick when the displays are to catch up: when
  // the run stopped, after every paced block, and every kShowMilliseconds
  // of a continuous run.
  // A core error of a tick is shown through `ui` and stops nothing else.
  RunDriver(RunController& controller, Ui& ui, std::function<void()> afterTick, QObject* parent = nullptr);

  // Starts the ticks when a run is active (after every command that may
  // have started one, and after the wait timer).
  void Kick();
  bool Ticking() const { return idle_.isActive(); }

 private:
  void Tick();
  void Steps();

  RunController& controller_;
  Ui& ui_;
  std::function<void()> afterTick_;
  QTimer idle_;
  QElapsedTimer sinceShown_;
};

}  // namespace osmet
