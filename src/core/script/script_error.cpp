/*
 * Raises a ScriptError carrying the catalogue text, with the filler inserted.
 */
#include "script/script_error.h"

#include "base/message_text.h"

namespace osmet::script {

void Fail(MsgId id, std::string_view fillerSjis) { throw ScriptError(MessageWith(id, fillerSjis)); }

}  // namespace osmet::script
