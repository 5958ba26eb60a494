/*
 * Checks text the user types into a settings control and writes it into the options block.
 * SetControlValue turns the UTF-8 input into the field's own text form according to the field
 * type, then hands that text to SetFieldFromText. A failed check returns a refusal whose message
 * names the control in Shift-JIS, and the block is left untouched. CheckedInteger and
 * CheckedSjisText are shared checks that fill their out parameter only when they accept.
 */
#include "settings/control_values.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/cp932.h"
#include "base/numbers.h"
#include "base/sjis.h"
#include "doc/message_text.h"
#include "options/option_text.h"
#include "options/value_text.h"
#include "settings/editor_colours.h"

namespace osmet {
namespace {

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// A choice by its caption or its number, as the field's text form; nullopt
// when the control has no such choice.
std::optional<std::string> ChoiceValue(const std::vector<std::string>& choices, std::string_view text) {
  // The caption is tried before the number, compared after the input is converted to Shift-JIS;
  // with three choices and no matching caption, "2" gives index 2 and "3" falls outside 0..2 and
  // gives nullopt.
  const std::string sjis = cp932::FromUtf8(text);
  const auto caption = std::find(choices.begin(), choices.end(), sjis);
  if (caption != choices.end()) return IntegerText(caption - choices.begin());
  const auto index = ParseInteger(text, 0, static_cast<std::int64_t>(choices.size()) - 1);
  if (!index) return std::nullopt;
  return IntegerText(*index);
}

std::optional<std::string> LetterValue(std::string_view text) {
  // Exactly one ASCII letter: "a" becomes "A", while "ab" or "1" give nullopt.
  if (text.size() != 1 || !IsAsciiLetter(static_cast<unsigned char>(text[0]))) return std::nullopt;
  return sjis::UpperAscii(text);
}

std::optional<std::string> ColourValue(std::string_view text) {
  // A grid colour name is tried before any form ParseColour accepts, and both are rewritten
  // through ColourText.
  if (const auto named = GridColourNamed(text)) return ColourText(*named);
  if (const auto colour = ParseColour(text)) return ColourText(*colour);
  return std::nullopt;
}

}  // namespace

EditResult RefuseValue(const std::string& captionSjis, std::string_view valueUtf8) {
  return EditResult::Refused(MessageWithFields(MsgId::SettingValueInvalid, {captionSjis, cp932::FromUtf8(valueUtf8)}));
}

EditResult CheckedInteger(std::string_view valueUtf8, std::int64_t low, std::int64_t high,
                          const std::string& captionSjis, std::int64_t& value) {
  // The number is parsed over the full 64-bit range first, so a well-formed number outside [low,
  // high] gets the range message with its limits instead of the plain invalid-value message; for
  // example, 150 typed for 0..99 reports 150, 0 and 99.
  const auto number = ParseInteger(valueUtf8, std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max());
  if (!number) return RefuseValue(captionSjis, valueUtf8);
  if (*number < low || *number > high) {
    return EditResult::Refused(MessageWithFields(
        MsgId::SettingOutOfRange, {captionSjis, IntegerText(*number), IntegerText(low), IntegerText(high)}));
  }
  value = *number;
  return EditResult::Accepted();
}

EditResult CheckedSjisText(std::string_view valueUtf8, std::size_t capacity, const std::string& captionSjis,
                           std::string& sjis) {
  bool lossy = false;
  // The checks run in order: characters Shift-JIS cannot hold, then line breaks, then length. The
  // length is therefore counted in Shift-JIS bytes, one for a half-width katakana and two for a
  // kanji.
  std::string converted = cp932::FromUtf8(valueUtf8, &lossy);
  if (lossy) return EditResult::Refused(MessageWith(MsgId::SettingNotShiftJis, captionSjis));
  if (HasLineBreak(converted)) return RefuseValue(captionSjis, valueUtf8);
  if (converted.size() > capacity) {
    return EditResult::Refused(
        MessageWithFields(MsgId::SettingTextTooLong, {captionSjis, IntegerText(static_cast<std::int64_t>(capacity))}));
  }
  sjis = std::move(converted);
  return EditResult::Accepted();
}

std::string ControlValueText(const OptionsBlock& options, const OptionControl& control) {
  return cp932::ToUtf8(FieldValueText(options.Bytes(), FieldOf(control)));
}

EditResult SetControlValue(OptionsBlock& options, const OptionControl& control, std::string_view valueUtf8) {
  const FieldDescriptor& field = FieldOf(control);
  const std::string caption = ControlCaption(control);
  std::optional<std::string> stored;
  switch (field.Type) {
    case FieldType::Str: {
      std::string text;
      if (EditResult checked = CheckedSjisText(valueUtf8, field.Capacity, caption, text); !checked) return checked;
      stored = std::move(text);
      break;
    }
    case FieldType::I32: {
      const std::vector<std::string> choices = ControlChoices(control);
      // A field with choices takes a caption or a choice number instead of the control's low/high
      // range, and a bad choice falls through to the generic refusal at the end.
      if (!choices.empty()) {
        stored = ChoiceValue(choices, valueUtf8);
        break;
      }
      std::int64_t value = 0;
      if (EditResult checked = CheckedInteger(valueUtf8, control.low, control.high, caption, value); !checked) {
        return checked;
      }
      stored = IntegerText(value);
      break;
    }
    case FieldType::Char:
      stored = LetterValue(valueUtf8);
      break;
    case FieldType::Colour:
      stored = ColourValue(valueUtf8);
      break;
    case FieldType::Bool:
      if (const auto flag = ParseBool(valueUtf8)) stored = BoolText(*flag);
      break;
    case FieldType::Ext:
      if (const auto real = ParseReal(valueUtf8)) stored = RealText(*real);
      break;
    // A byte field takes no typed value, so each edit of it is refused below.
    case FieldType::Byte:
      break;
  }
  // The choice, letter, colour, flag and real cases all report a failure here with the generic
  // invalid-value message.
  if (!stored) return RefuseValue(caption, valueUtf8);
  SetFieldFromText(options.MutableBytes(), field, *stored);
  return EditResult::Accepted();
}

}  // namespace osmet
