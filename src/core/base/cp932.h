#pragma once
// Conversion between the core's Shift-JIS bytes and UTF-8 at the edges
// (widgets, clipboard, message boxes, file names on disk, terminal output).
//
// ToUtf8 is lossless: every byte sequence, valid or not, converts to UTF-8
// that FromUtf8 turns back into exactly the same bytes. Bytes that have no
// character of their own (or whose character would come back as other
// bytes) map to private-use code points.

#include <string>
#include <string_view>

namespace osmet::cp932 {

std::string ToUtf8(std::string_view sjis);

// Characters that code page 932 cannot hold become '?'; `lossy`, when given,
// tells whether that happened. Malformed UTF-8 bytes are treated the same way.
std::string FromUtf8(std::string_view utf8, bool* lossy = nullptr);

}  // namespace osmet::cp932
