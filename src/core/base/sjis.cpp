#include "base/sjis.h"

#include <algorithm>

namespace osmet::sjis {
namespace {

constexpr unsigned char UpperByte(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

constexpr unsigned char LowerByte(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

unsigned char At(std::string_view text, std::size_t pos) { return static_cast<unsigned char>(text[pos]); }

// Maps every single-byte character through `fold`; double-byte characters
// stay as they are, even when a trail byte looks like a letter.
template <typename Fold>
std::string FoldSingleBytes(std::string_view text, Fold fold) {
  std::string out(text);
  for (std::size_t pos = 0; pos < out.size(); pos = NextCharStart(out, pos)) {
    if (CharLength(out, pos) == 1) out[pos] = static_cast<char>(fold(At(out, pos)));
  }
  return out;
}

// Folds every byte that is a letter a..z, whatever character it belongs to.
// Only good as a first filter: it makes more bytes equal than a character-
// aware fold does, never fewer.
void FoldBytes(std::string_view text, std::string& out) {
  out.resize(text.size());
  std::transform(text.begin(), text.end(), out.begin(),
                 [](char c) { return static_cast<char>(UpperByte(static_cast<unsigned char>(c))); });
}

}  // namespace

std::size_t CharLength(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  return IsLeadByte(At(text, pos)) && pos + 1 < text.size() ? 2 : 1;
}

std::size_t NextCharStart(std::string_view text, std::size_t pos) { return pos + CharLength(text, pos); }

bool IsCharStart(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return pos == text.size();
  CharStarts starts;
  return starts.IsStart(text, 0, pos);
}

std::string UpperAscii(std::string_view text) { return FoldSingleBytes(text, UpperByte); }

std::string LowerAscii(std::string_view text) { return FoldSingleBytes(text, LowerByte); }

std::size_t Find(std::string_view text, std::string_view needle, std::size_t from, bool caseSensitive) {
  if (from > text.size()) return npos;
  if (needle.empty()) return from;
  Searcher searcher(needle, caseSensitive);
  searcher.SetWindow(text, 0);
  return searcher.Next(from);
}

std::size_t FindLast(std::string_view text, std::string_view needle, std::size_t end, bool caseSensitive) {
  const std::size_t limit = std::min(end, text.size());
  if (needle.empty()) return limit;
  Searcher searcher(needle, caseSensitive);
  searcher.SetWindow(text.substr(0, limit), 0);
  std::size_t last = npos;
  for (std::size_t hit = searcher.Next(0); hit != npos; hit = searcher.Next(hit + 1)) last = hit;
  return last;
}

std::string_view Truncate(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  return text.substr(0, IsCharStart(text, maxBytes) ? maxBytes : maxBytes - 1);
}

bool MatchesAt(std::string_view text, std::size_t pos, std::string_view needle, bool caseSensitive) {
  for (std::size_t i = 0; i < needle.size();) {
    const unsigned char wanted = At(needle, i);
    const unsigned char found = At(text, pos + i);
    if (IsLeadByte(wanted) && i + 1 < needle.size()) {
      if (wanted != found || needle[i + 1] != text[pos + i + 1]) return false;
      i += 2;
    } else {
      if (caseSensitive ? wanted != found : UpperByte(wanted) != UpperByte(found)) return false;
      ++i;
    }
  }
  return true;
}

// A byte that is not a lead byte ends a character, either as a character of
// its own or as the second byte of one; so the position after it is a
// character start. Between that position and pos there are only lead bytes,
// each of which takes the byte after it: pos is a start when their number is
// even. This gives the answer of stepping from the start while reading only
// the bytes between the last known start and pos.
bool CharStarts::IsStart(std::string_view window, std::size_t windowStart, std::size_t pos) {
  if (pos > next_) {
    std::size_t known = next_;
    for (std::size_t after = pos; after > next_; --after) {
      if (!IsLeadByte(At(window, after - 1 - windowStart))) {
        known = after;
        break;
      }
    }
    next_ = (pos - known) % 2 == 0 ? pos : pos + 1;
  }
  return next_ == pos;
}

Searcher::Searcher(std::string_view needle, bool caseSensitive) : needle_(needle), caseSensitive_(caseSensitive) {
  if (caseSensitive_) {
    foldedNeedle_ = needle_;
  } else {
    FoldBytes(needle_, foldedNeedle_);
  }
}

void Searcher::SetWindow(std::string_view window, std::size_t windowStart) {
  // Bring the character starts up to the new window while the old one still
  // holds the bytes before it.
  if (!window_.empty()) starts_.IsStart(window_, windowStart_, windowStart);
  window_ = window;
  windowStart_ = windowStart;
  if (!caseSensitive_) FoldBytes(window_, foldedWindow_);
}

std::size_t Searcher::Next(std::size_t from) {
  const std::string_view haystack = caseSensitive_ ? window_ : std::string_view(foldedWindow_);
  const std::size_t first = from > windowStart_ ? from - windowStart_ : 0;
  for (std::size_t i = haystack.find(foldedNeedle_, first); i != npos; i = haystack.find(foldedNeedle_, i + 1)) {
    const std::size_t pos = windowStart_ + i;
    if (starts_.IsStart(window_, windowStart_, pos) && MatchesAt(window_, i, needle_, caseSensitive_)) return pos;
  }
  return npos;
}

}  // namespace osmet::sjis
