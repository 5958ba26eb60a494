/*
 * Fills every "%s" in a catalogue pattern with the same Shift-JIS argument and copies the text
 * between fields unchanged.
 */
#include "doc/message_text.h"

namespace osmet {

std::string MessageWith(MsgId id, std::string_view argumentSjis) {
  constexpr std::string_view kField = "%s";
  const std::string& pattern = MessageText(id);
  std::string text;
  std::size_t from = 0;
  // For example, "A %s B %s" with "x" gives "A x B x"; a pattern without "%s" comes back
  // unchanged.
  for (std::size_t at = pattern.find(kField); at != std::string::npos; at = pattern.find(kField, from)) {
    text.append(pattern, from, at - from);
    text += argumentSjis;
    from = at + kField.size();
  }
  text.append(pattern, from);
  return text;
}

}  // namespace osmet
