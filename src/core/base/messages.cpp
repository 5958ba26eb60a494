/*
 * Keeps the message catalogue as UTF-8 entries built from messages.def, and converts all of them
 * to Shift-JIS once, the first time any Shift-JIS text is asked for.
 */
#include "base/messages.h"

#include <array>

#include "base/cp932.h"

namespace osmet {
namespace {

struct Entry {
  std::string_view name;
  std::string_view utf8;
};

// The same macro expansion makes the MsgId enum, so each entry's index equals its id's number.
constexpr std::array kEntries = {
#define OSMET_MESSAGE(id, text) Entry{#id, text},
#include "base/messages.def"
#undef OSMET_MESSAGE
};

const std::array<std::string, kEntries.size()>& SjisTexts() {
  // This function-local static is built once, on the first call, and lives until the program ends,
  // so the returned references stay valid.
  static const auto texts = [] {
    std::array<std::string, kEntries.size()> out;
    for (std::size_t i = 0; i < kEntries.size(); ++i) out[i] = cp932::FromUtf8(kEntries[i].utf8);
    return out;
  }();
  return texts;
}

}  // namespace

// The index is not checked, so id must be a value the enum defines.
const std::string& MessageText(MsgId id) { return SjisTexts()[static_cast<std::size_t>(id)]; }

std::string_view MessageTextUtf8(MsgId id) { return kEntries[static_cast<std::size_t>(id)].utf8; }

std::string_view MessageName(MsgId id) { return kEntries[static_cast<std::size_t>(id)].name; }

}  // namespace osmet
