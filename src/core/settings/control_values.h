#pragma once
// The values of the plain controls as the user sees and types them (UTF-8
// text), read from and written to the options block within each control's
// limits.

#include <cstdint>
#include <string>
#include <string_view>

#include "options/options_block.h"
#include "settings/edit_result.h"
#include "settings/option_controls.h"

namespace osmet {

// The control's value: "true"/"false" for a check box, the number of a
// number field or of the chosen value, the text of a text field, the letter,
// the colour as "0x00BBGGRR".
std::string ControlValueText(const OptionsBlock& options, const OptionControl& control);

// Writes a value typed into the control, or refuses it naming the control
// (nothing changes then):
// - a flag: "true"/"false" (also "1"/"0");
// - a text: at most the field's capacity in Shift-JIS bytes, every character
//   writable in Shift-JIS, no line break;
// - an integer within the control's range; a choice by its number or its
//   caption;
// - a real: a finite number;
// - the program letter: one letter, taken in upper case;
// - a colour: "0x00BBGGRR", a decimal number or a colour name of the editor
//   colour grid ("red").
EditResult SetControlValue(OptionsBlock& options, const OptionControl& control, std::string_view valueUtf8);

// Text typed by the user as Shift-JIS within `capacity` bytes; the refusal
// names `captionSjis`. Used by every text the settings window takes.
EditResult CheckedSjisText(std::string_view valueUtf8, std::size_t capacity, const std::string& captionSjis,
                           std::string& sjis);

// A whole number typed into a control, within [low, high]; the refusal names
// `captionSjis` (and the range, for a number outside it).
EditResult CheckedInteger(std::string_view valueUtf8, std::int64_t low, std::int64_t high,
                          const std::string& captionSjis, std::int64_t& value);

// The refusal "<caption>: "<value>" は設定できません！".
EditResult RefuseValue(const std::string& captionSjis, std::string_view valueUtf8);

}  // namespace osmet
