#pragma once
// Ending a run: every error of the script language is a ScriptError carrying
// the catalogue's Shift-JIS text.

#include <string_view>

#include "base/errors.h"
#include "base/messages.h"

namespace osmet::script {

// Raise ScriptError with the catalogue text of `id`, its "%s" filled in.
[[noreturn]] void Fail(MsgId id, std::string_view fillerSjis = {});

}  // namespace osmet::script
