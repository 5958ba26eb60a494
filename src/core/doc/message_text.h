#pragma once
// Catalogue texts with a "%s" field filled in.

#include <string>
#include <string_view>

#include "base/messages.h"

namespace osmet {

// The text of `id` with every "%s" replaced by `argumentSjis`.
std::string MessageWith(MsgId id, std::string_view argumentSjis);

}  // namespace osmet
