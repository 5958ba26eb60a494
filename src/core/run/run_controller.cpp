#include "run/run_controller.h"

namespace osmet {

RunController::RunController(RunPorts ports, RunDrawing drawing)
    : ports_(ports),
      drawing_(drawing),
      executor_(state_, fields_, ports.Data, ports.Ops, *this, lookAhead_) {}

}  // namespace osmet
