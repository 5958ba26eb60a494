/*
 * Converts options between their stored bytes and command-line text. A name resolves to a field
 * descriptor and, for "StatusBar<k>." names, a record index. Reading formats each element of the
 * field and joins the elements with commas. Writing splits the text and parses every element into
 * a scratch copy of the field, then copies the scratch back only when every element succeeded.
 * ConversionError carries the message text with the unknown name or the "name=value" setting.
 */
#include "options/option_text.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/errors.h"
#include "base/messages.h"
#include "base/numbers.h"
#include "options/value_text.h"

namespace osmet {
namespace {

constexpr std::string_view kStatusBarPrefix = "StatusBar";
constexpr char kListSeparator = ',';

[[noreturn]] void RaiseConversionError(MsgId what, std::string_view detail) {
  throw ConversionError(MessageText(what) + ": " + std::string(detail));
}

std::string ElementText(const std::uint8_t* p, const FieldDescriptor& field) {
  switch (field.Type) {
    case FieldType::Bool:
      return BoolText(ReadField<FieldType::Bool>(p, 0));
    case FieldType::Byte:
      return IntegerText(ReadField<FieldType::Byte>(p, 0));
    case FieldType::Char: {
      const char c = ReadField<FieldType::Char>(p, 0);
      // A zero byte reads as empty text, and WriteElement stores an empty text as a zero byte, so
      // the value reads back unchanged.
      return c == '\0' ? std::string() : std::string(1, c);
    }
    case FieldType::I32:
      return IntegerText(ReadField<FieldType::I32>(p, 0));
    case FieldType::Colour:
      return ColourText(ReadField<FieldType::Colour>(p, 0));
    case FieldType::Ext:
      return RealText(ReadField<FieldType::Ext>(p, 0));
    case FieldType::Str:
      return ReadField<FieldType::Str>(p, field.Capacity);
  }
  return {};
}

template <FieldType T, typename V>
bool Store(std::uint8_t* p, const std::optional<V>& value) {
  // An empty optional means the parser rejected the text; nothing is written and the caller raises
  // the error.
  if (!value) return false;
  WriteField<T>(p, 0, static_cast<FieldValue<T>>(*value));
  return true;
}

// Writes one value read from text; false when the text is not a value of
// the field's kind. (Texts longer than the capacity are refused before.)
bool WriteElement(std::uint8_t* p, const FieldDescriptor& field, std::string_view text) {
  constexpr auto kI32Min = std::numeric_limits<std::int32_t>::min();
  constexpr auto kI32Max = std::numeric_limits<std::int32_t>::max();
  switch (field.Type) {
    case FieldType::Bool:
      return Store<FieldType::Bool>(p, ParseBool(text));
    case FieldType::Byte:
      return Store<FieldType::Byte>(p, ParseInteger(text, 0, std::numeric_limits<std::uint8_t>::max()));
    case FieldType::Char:
      // A Char field holds one byte, so only an empty or one-character text is a value; "ab" is
      // rejected.
      if (text.size() > 1) return false;
      WriteField<FieldType::Char>(p, 0, text.empty() ? '\0' : text[0]);
      return true;
    case FieldType::I32:
      return Store<FieldType::I32>(p, ParseInteger(text, kI32Min, kI32Max));
    case FieldType::Colour:
      return Store<FieldType::Colour>(p, ParseColour(text));
    case FieldType::Ext:
      return Store<FieldType::Ext>(p, ParseReal(text));
    case FieldType::Str:
      WriteField<FieldType::Str>(p, field.Capacity, text);
      return true;
  }
  return false;
}

// Values of a grid, split at commas (grids hold numbers and flags only).
std::vector<std::string_view> SplitList(std::string_view text) {
  std::vector<std::string_view> items;
  for (;;) {
    // Doubled or trailing commas give empty items: "1,,2" splits into "1", "" and "2", and the
    // empty item then fails to parse as a number.
    const std::size_t comma = text.find(kListSeparator);
    items.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return items;
    text.remove_prefix(comma + 1);
  }
}

struct OptionRef {
  const FieldDescriptor* field;
  std::optional<std::size_t> statusBar;  // none: the options block
};

// "StatusBar<k>.<field>" or a block-2 name.
std::optional<OptionRef> ResolveOption(std::string_view name) {
  if (name.starts_with(kStatusBarPrefix)) {
    const std::string_view rest = name.substr(kStatusBarPrefix.size());
    // The index is one digit right after the prefix, followed by a dot and at least one name
    // character, so "StatusBar10.X" is refused here rather than read as record 10.
    if (rest.size() < 3 || !IsDigit(static_cast<unsigned char>(rest[0])) || rest[1] != '.') return std::nullopt;
    const auto index = static_cast<std::size_t>(rest[0] - '0');
    const FieldDescriptor* field = FindField(kStatusBarFields, rest.substr(2));
    // A digit at or past kStatusBarCount is refused in the same way as an unknown field name.
    if (index >= kStatusBarCount || field == nullptr) return std::nullopt;
    return OptionRef{field, index};
  }
  const FieldDescriptor* field = FindField(kOptionFields, name);
  if (field == nullptr) return std::nullopt;
  return OptionRef{field, std::nullopt};
}

OptionRef RequireOption(std::string_view name) {
  const auto option = ResolveOption(name);
  if (!option) RaiseConversionError(MsgId::UnknownOptionName, name);
  return *option;
}

}  // namespace

std::string FieldValueText(std::span<const std::uint8_t> record, const FieldDescriptor& field) {
  std::string text;
  // Elements sit row by row at ElementSize strides from the field offset; a scalar has Rows*Cols
  // of 1, so it gives one element and no separator.
  for (int i = 0; i < field.Rows * field.Cols; ++i) {
    if (i > 0) text += kListSeparator;
    text += ElementText(record.data() + field.Offset + static_cast<std::size_t>(i) * field.ElementSize(), field);
  }
  return text;
}

void SetFieldFromText(std::span<std::uint8_t> record, const FieldDescriptor& field, std::string_view text) {
  // Only grid fields are split, so a string field may contain commas and is written whole.
  const std::vector<std::string_view> items = field.IsGrid() ? SplitList(text) : std::vector<std::string_view>{text};
  const std::string setting = std::string(field.Name) + "=" + std::string(text);
  const auto count = static_cast<std::size_t>(field.Rows * field.Cols);
  // For example, a 2x3 grid needs exactly six values; five or seven raise BadOptionValue before
  // any byte is touched.
  if (items.size() != count) RaiseConversionError(MsgId::BadOptionValue, setting);
  if (field.Type == FieldType::Str && text.size() > field.Capacity)
    RaiseConversionError(MsgId::OptionTextTooLong, setting);

  // Written into a copy of the field first, so that a bad value changes nothing.
  std::vector<std::uint8_t> scratch(record.begin() + field.Offset, record.begin() + field.End());
  for (std::size_t i = 0; i < count; ++i) {
    if (!WriteElement(scratch.data() + i * field.ElementSize(), field, items[i])) {
      RaiseConversionError(MsgId::BadOptionValue, setting);
    }
  }
  // This line is reached only when every element parsed, so the record changes all at once or not
  // at all.
  std::copy(scratch.begin(), scratch.end(), record.begin() + field.Offset);
}

std::vector<std::string> OptionNames() {
  std::vector<std::string> names;
  for (std::size_t bar = 0; bar < kStatusBarCount; ++bar) {
    for (const FieldDescriptor& field : kStatusBarFields) {
      // The digit is built as '0' + bar, which gives one character per record in the same form
      // ResolveOption parses.
      names.push_back(std::string(kStatusBarPrefix) + static_cast<char>('0' + bar) + "." + std::string(field.Name));
    }
  }
  for (const FieldDescriptor& field : kOptionFields) names.emplace_back(field.Name);
  return names;
}

std::string OptionValueText(const TOsmetOp& op, std::string_view name) {
  const OptionRef option = RequireOption(name);
  // Status-bar names read from the chosen record's bytes and all other names read from the options
  // block; descriptor offsets are relative to each record.
  if (option.statusBar) return FieldValueText(op.StatusBars()[*option.statusBar].Bytes(), *option.field);
  return FieldValueText(op.Options().Bytes(), *option.field);
}

void SetOptionFromText(TOsmetOp& op, std::string_view name, std::string_view text) {
  const OptionRef option = RequireOption(name);
  if (option.statusBar) {
    SetFieldFromText(op.StatusBars()[*option.statusBar].MutableBytes(), *option.field, text);
  } else {
    SetFieldFromText(op.Options().MutableBytes(), *option.field, text);
  }
}

}  // namespace osmet
