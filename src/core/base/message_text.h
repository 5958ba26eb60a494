#pragma once
// Catalogue texts with a "%s" field filled in.

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/messages.h"

namespace osmet {

// The text of `id` with every "%s" replaced by `argumentSjis`.
std::string MessageWith(MsgId id, std::string_view argumentSjis);

// The text of `id` with its "%s" fields replaced by `fieldsSjis` in order; a
// field without a value stays empty.
std::string MessageWithFields(MsgId id, std::initializer_list<std::string_view> fieldsSjis);

}  // namespace osmet
