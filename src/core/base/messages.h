#pragma once
// The one catalogue of the system's fixed message texts. The source holds
// them in UTF-8 (messages.def); the core is handed Shift-JIS bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace osmet {

enum class MsgId : std::uint16_t {
#define OSMET_MESSAGE(id, text) id,
#include "base/messages.def"
#undef OSMET_MESSAGE
};

// The exact text as Shift-JIS bytes.
const std::string& MessageText(MsgId id);
// The same text in UTF-8, for output outside the core.
std::string_view MessageTextUtf8(MsgId id);
// The identifier as written in the catalogue ("ListIndexOutOfRange").
std::string_view MessageName(MsgId id);

}  // namespace osmet
