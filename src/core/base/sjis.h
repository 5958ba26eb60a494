#pragma once
// Shift-JIS (code page 932) text as bytes. A double-byte character is a lead
// byte (0x81-0x9F, 0xE0-0xFC) and the byte after it; every other byte is a
// character of its own. Positions are byte offsets; character starts are
// found by stepping from the start of the text, never by looking backwards.

#include <cstddef>
#include <string>
#include <string_view>

namespace osmet::sjis {

inline constexpr std::size_t npos = std::string_view::npos;

constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// Length in bytes (1 or 2) of the character starting at pos. A lead byte at
// the very end of the text is a character of one byte.
std::size_t CharLength(std::string_view text, std::size_t pos);

// Start of the character after the one starting at pos.
std::size_t NextCharStart(std::string_view text, std::size_t pos);

// True when pos is the start of a character (pos == size counts as one).
bool IsCharStart(std::string_view text, std::size_t pos);

// Upper-cases the single-byte letters a..z; the bytes of double-byte
// characters are left alone, even when a trail byte looks like a letter.
std::string UpperAscii(std::string_view text);

// First occurrence of needle at or after `from` that begins at a character
// start of `text`. With caseSensitive false, single-byte letters compare
// without regard to case. Returns npos when there is none. An empty needle is
// found at `from`.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0, bool caseSensitive = true);

// Last occurrence that begins at a character start and ends at or before
// `end` (npos: the end of the text).
std::size_t FindLast(std::string_view text, std::string_view needle, std::size_t end = npos,
                     bool caseSensitive = true);

// The longest prefix of at most maxBytes bytes that does not cut a
// double-byte character in two.
std::string_view Truncate(std::string_view text, std::size_t maxBytes);

}  // namespace osmet::sjis
