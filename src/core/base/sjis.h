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
// the very end of the text is a character of one byte. 0 at or after the end.
std::size_t CharLength(std::string_view text, std::size_t pos);

// Start of the character after the one starting at pos (pos itself at or
// after the end).
std::size_t NextCharStart(std::string_view text, std::size_t pos);

// True when pos is the start of a character (pos == size counts as one).
bool IsCharStart(std::string_view text, std::size_t pos);

// Upper-cases the single-byte letters a..z; the bytes of double-byte
// characters are left alone, even when a trail byte looks like a letter.
std::string UpperAscii(std::string_view text);
// Lower-cases the single-byte letters A..Z in the same way.
std::string LowerAscii(std::string_view text);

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

// True when needle's characters equal the text's from pos on (pos must be a
// character start and the text must hold needle.size() bytes from pos). With
// caseSensitive false, single-byte letters compare without regard to case;
// double-byte characters always compare exactly.
bool MatchesAt(std::string_view text, std::size_t pos, std::string_view needle, bool caseSensitive);

// Follows the character starts of a text that may be read piece by piece
// (a file searched in chunks). Positions count from the start of the text and
// must be asked for in increasing order. The answers are the same as stepping
// from the start; only bytes from the last known start on are read, so a
// window of the text must hold the bytes from the previous position asked for.
class CharStarts {
 public:
  // True when a character starts at pos; `window` holds the text's bytes
  // from offset windowStart on.
  bool IsStart(std::string_view window, std::size_t windowStart, std::size_t pos);

 private:
  std::size_t next_ = 0;  // the first character start at or after the last position asked for
};

// Finds a needle at character starts of a text read as a sequence of
// windows, each starting no later than the end of the one before. Single-byte
// letters fold unless caseSensitive.
class Searcher {
 public:
  Searcher(std::string_view needle, bool caseSensitive);

  std::size_t NeedleSize() const { return needle_.size(); }

  // The window searched next. The first starts at the start of the text.
  // Its bytes must stay as they are while it is searched and until the next
  // window has been set (the character starts are stepped through it then).
  void SetWindow(std::string_view window, std::size_t windowStart);

  // The first occurrence at a character start at or after `from` that lies
  // wholly within the window; npos when there is none. `from` must not go
  // back before an occurrence already returned.
  std::size_t Next(std::size_t from);

 private:
  std::string needle_;
  std::string foldedNeedle_;
  bool caseSensitive_;
  std::string_view window_;
  std::string foldedWindow_;
  std::size_t windowStart_ = 0;
  CharStarts starts_;
};

}  // namespace osmet::sjis
