#pragma once
// Options as text, by name, for the command line: every field of block 2 by
// its name ("G0_F", "MacroCallNo") and every field of the status-bar records
// as "StatusBar<k>.<field>" ("StatusBar0.BarText").
//
// Value forms: bools "true"/"false" (also read: "1"/"0"); integers in
// decimal; colours "0x00BBGGRR" (also read: decimal); reals as the shortest
// fixed-point text that reads back as the same value; a character as itself
// (empty for a zero byte); texts as their Shift-JIS bytes; grids as a comma
// list of all values, row by row.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/field_descriptor.h"
#include "options/osmet_op.h"

namespace osmet {

std::string FieldValueText(std::span<const std::uint8_t> record, const FieldDescriptor& field);

// Raises ConversionError, leaving the record as it was, when the text is
// not a value of the field's kind, a grid list has the wrong number of
// values, or a text is longer than the field's capacity.
void SetFieldFromText(std::span<std::uint8_t> record, const FieldDescriptor& field, std::string_view text);

// Every option name in file order: the status-bar records, then block 2.
std::vector<std::string> OptionNames();

// Raise ConversionError for a name that is no option (and, when setting,
// for a bad value).
std::string OptionValueText(const TOsmetOp& op, std::string_view name);
void SetOptionFromText(TOsmetOp& op, std::string_view name, std::string_view text);

}  // namespace osmet
