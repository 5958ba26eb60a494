#pragma once
// The texts of the status-bar items. An item code is two characters, a letter
// and a digit ("X0", "$0", "Gk"); each names one value of the machine state,
// the run totals or the program being executed, and the form it is shown in.

#include <span>
#include <string>

#include "interp/machine_state.h"

namespace osmet {

// What the texts are made from besides the program index.
struct StatusItemInputs {
  const MachineState& state;
  int ncDecimal = 3;         // the option NCDecimal (0..18 used; outside, the nearer end)
  char programLetter = 'O';  // the option Ono_Adress; NUL writes no letter
};

enum class StatusItemAction {
  SetText,         // the panel gets `text`
  LeaveUnchanged,  // a letter that names no item: the panel keeps its text
  StopBar,         // a known letter with an unknown digit: the panel keeps its text
                   // and the building or refresh of the bars stops here
};

struct StatusItemResult {
  StatusItemAction action = StatusItemAction::LeaveUnchanged;
  std::string text;  // Shift-JIS, for SetText
};

// The text of item (letter, digit). `programEntries` are the display entries
// of the program index ("O:0012 (ABC)"), Shift-JIS.
//
// Integer forms show the value rounded to the nearest integer (halves to
// even); a value that does not fit a 32-bit integer, or is not finite, fills
// its number field with '*' ("T***", "加工時間 =***:**:**"). Fixed-point
// forms show infinities and NaN as "INF" / "NAN".
StatusItemResult StatusItemText(unsigned char letter, unsigned char digit, const StatusItemInputs& inputs,
                                std::span<const std::string> programEntries);

}  // namespace osmet
