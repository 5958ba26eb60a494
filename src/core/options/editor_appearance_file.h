#pragma once
// The text form of the editor file "OsmetWin.edi": the signature line
// "OsmetEditorAppearance 1", then one "Name=Value" line per property
// ("Caret.SoftTab=true", "Font.Name=FixedSys", "View.Colors.Comment.Color=
// 0x00008000"), repeated "ReserveWordList=" lines for the reserved words in
// order, and "View.Brackets.<n>.<property>" lines for the bracket pairs.
// Shift-JIS, CR LF. Unknown names are ignored, so files of newer versions
// still load.

#include <string>
#include <string_view>

#include "options/editor_appearance.h"

namespace osmet {

inline constexpr std::string_view kEditorAppearanceSignature = "OsmetEditorAppearance";
inline constexpr std::string_view kEditorAppearanceVersion = "1";

// The whole file. ByougaLine is always written as false.
std::string EditorAppearanceText(const EditorAppearance& appearance);

// Applies a file's content to `appearance` and returns true. An empty file,
// a file in the binary component-stream format of the original editor
// ("TPF0") and a file without the signature line count as absent: false,
// nothing changed. Otherwise the reserved words, the brackets, the hex
// prefix, the quotation and commenter settings and the three wrap-option
// strings are cleared first, so that the file alone decides them; values
// that cannot be read leave their property as it was; ByougaLine ends false.
bool ApplyEditorAppearanceText(std::string_view fileBytes, EditorAppearance& appearance);

}  // namespace osmet
