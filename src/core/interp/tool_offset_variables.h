#pragma once
// The tool offset variables: which record and slot of the tool offset table a
// variable number names under the layout options, and the G10 line that
// repeats a change of it in the path outputs.
//
// Milling (slots: 0 H geometry, 1 H wear, 2 D geometry, 3 D wear):
//   #2001-#2200  slot 0 (16M: 1)                       G10P r R v
//   #2201-#2400  type 1: slot 2 (16M: 3); type 2: slot 1 (16M: 0);
//                type 0: none                          G10L11P r R v
//   #2401-#2600  type 2: slot 2 (16M: 3)               G10L12P r R v
//   #2601-#2800  type 2: slot 3 (16M: 2)               G10L13P r R v
// Lathe (slots: 0 X, 1 Z, 2 nose radius, 3 tool-nose number):
//   #2001-#2099 X, #2100-#2200 Z, #2201-#2299 R, #2300-#2400 Q (P = n - 2000,
//   2100, 2200, 2300); G10P r X v, G10P r Z v, G10P r R v, G10P r Q q.
// #10001-#10999, #11001-#11999, #12001-#12999 and #13001-#13999 name records
// 1 to 999 with the slots of the four series above (lathe: X, Z, R, Q).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/real.h"

namespace osmet {

struct ToolOffsetLayout {
  bool milling = true;
  std::int32_t g10Type = 0;  // option G10Type, 0..2 (other values count as 0)
  bool macro16M = false;     // option MacroType = 1
};

struct ToolOffsetVariable {
  std::size_t record = 0;
  std::size_t slot = 0;
  std::string_view g10Prefix;  // "G10L11P": the line up to the record number
  char valueLetter = 'R';
  bool integerValue = false;  // the tool-nose number is written rounded, without a point
};

// nullopt when the number is not a tool offset variable under this layout.
std::optional<ToolOffsetVariable> FindToolOffsetVariable(std::int32_t number, const ToolOffsetLayout& layout);

// The G10 line for a value of the variable: "G10L11P5R1.5" (the value with
// at most `decimals` decimals, trailing zeros removed, the point kept).
std::string ToolOffsetG10Line(const ToolOffsetVariable& variable, Real value, int decimals);

}  // namespace osmet
