#pragma once
// The filter and default extension of the document's open and save dialogs,
// built from OpenExt1 and OpenExt2.

#include <string>

#include "options/options_block.h"

namespace osmet {

// "NCﾃﾞｰﾀﾌｧｲﾙ1 (ext1)|ext1|" when OpenExt1 is set, the same with 2 for
// OpenExt2, then "すべてのﾌｧｲﾙ (*.*)|*.*" (Shift-JIS).
std::string DocumentFileFilter(const OptionsBlock& options);

// The text between the first '.' and the first ';' of OpenExt1 when that is
// not empty, else "NCD" (UTF-8).
std::string DefaultSaveExtension(const OptionsBlock& options);

}  // namespace osmet
