/*
 * Fills the "%s" fields of a catalogue text, scanning left to right and putting one value into
 * each field. MessageWith gives every field the same value, and MessageWithFields gives field k
 * its k-th value.
 */
#include "base/message_text.h"

namespace osmet {

namespace {

constexpr std::string_view kField = "%s";

// The pattern with field k replaced by fieldText(k).
template <class FieldText>
std::string FillFields(const std::string& pattern, FieldText fieldText) {
  std::string text;
  std::size_t from = 0;
  std::size_t k = 0;
  // Each search starts past the previous field, so an inserted value that holds "%s" is never
  // refilled. A pattern with no field comes back unchanged.
  for (std::size_t at = pattern.find(kField); at != std::string::npos; at = pattern.find(kField, from)) {
    text.append(pattern, from, at - from);
    text += fieldText(k++);
    from = at + kField.size();
  }
  text.append(pattern, from);
  return text;
}

}  // namespace

std::string MessageWith(MsgId id, std::string_view argumentSjis) {
  return FillFields(MessageText(id), [&](std::size_t) { return argumentSjis; });
}

std::string MessageWithFields(MsgId id, std::initializer_list<std::string_view> fieldsSjis) {
  return FillFields(MessageText(id), [&](std::size_t k) {
    // With fields {"X"}, the pattern "a%sb%s" becomes "aXb", because the second field has no
    // value.
    return k < fieldsSjis.size() ? *(fieldsSjis.begin() + k) : std::string_view();
  });
}

}  // namespace osmet
