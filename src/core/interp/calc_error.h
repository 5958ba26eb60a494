#pragma once
// The calculator's internal abort: raised anywhere inside one evaluation or
// variable access and caught by TPCalc at the boundary of the call, which
// turns it into a message (executing mode) and a failed result. It never
// leaves the calculator.

#include "base/messages.h"

namespace osmet {

struct CalcError {
  MsgId id;
};

}  // namespace osmet
