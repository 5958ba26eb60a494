#pragma once
// The editor's text as bytes of a file: what the program file holds is what
// the editor shows. Line breaks are LF and CR LF (a lone CR is a byte of its
// line, as in the working file); the editor's lines are joined with CR LF.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "doc/editor_port.h"

namespace osmet {

// The lines of a text in the editor's form (a final line break leaves an
// empty last line).
std::vector<std::string> SplitEditorLines(std::string_view text);

// The editor's lines joined with CR LF.
std::string EditorText(const EditorPort& editor);

// Writes the editor's text to a scratch file, replacing its content.
void SaveEditorToFile(const EditorPort& editor, const std::string& path);

// Byte offset of a position of the editor in its file form.
std::int64_t EditorByteOffset(const EditorPort& editor, TextPosition position);

}  // namespace osmet
