#include "base/file_search.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/numbers.h"
#include "base/sjis.h"

namespace osmet::file_search {
namespace {

bool ContinuesNumber(char c) { return IsDigit(static_cast<unsigned char>(c)) || c == '.'; }

// The whole-number rule applies to texts of more than one character.
bool WholeNumberApplies(bool wholeNumber, std::string_view text) {
  return wholeNumber && sjis::NextCharStart(text, 0) < text.size();
}

// Windows for a Searcher: the one read last stays intact while the next is
// read, because the searcher still steps through it.
class WindowPair {
 public:
  std::string& Next() { return buffers_[++current_ % 2]; }

 private:
  std::array<std::string, 2> buffers_;
  std::size_t current_ = 0;
};

}  // namespace

std::optional<std::int64_t> FindForward(const PosixFile& file, std::int64_t position, std::string_view text,
                                        const ForwardRules& rules, std::size_t chunkSize) {
  const std::int64_t size = file.Size();
  if (text.empty() || position >= size) return std::nullopt;
  // Offsets below are counted from `position`.
  const std::size_t textSize = text.size();
  auto regionEnd = static_cast<std::size_t>(size - position);
  const bool wholeNumber = WholeNumberApplies(rules.wholeNumber, text);
  sjis::Searcher searcher(text, rules.caseSensitive);
  WindowPair windows;
  for (std::size_t chunkStart = 0; chunkStart < regionEnd; chunkStart += chunkSize) {
    // The window holds the byte before the chunk (line-start rule) and the
    // text's length after it, so an occurrence that starts in the chunk and
    // the byte after it (whole-number rule) lie in it.
    const std::size_t windowStart = chunkStart == 0 ? 0 : chunkStart - 1;
    const std::size_t windowEnd = std::min(chunkStart + chunkSize + textSize, regionEnd);
    std::string& window = windows.Next();
    window.resize(windowEnd - windowStart);
    file.ReadExactlyAt(position + static_cast<std::int64_t>(windowStart), window);
    if (const std::size_t nul = window.find('\0'); nul != std::string::npos) {
      regionEnd = windowStart + nul;
      window.resize(nul);
    }
    searcher.SetWindow(window, windowStart);
    const auto byteAt = [&](std::size_t offset) { return window[offset - windowStart]; };
    const std::size_t chunkEnd = std::min(chunkStart + chunkSize, regionEnd);
    for (std::size_t hit = searcher.Next(chunkStart); hit < chunkEnd; hit = searcher.Next(hit + 1)) {
      const std::size_t after = hit + textSize;
      if (wholeNumber && after < regionEnd && ContinuesNumber(byteAt(after))) continue;
      if (rules.lineStart && hit != 0 && byteAt(hit - 1) != '\n') continue;
      return position + static_cast<std::int64_t>(hit);
    }
  }
  return std::nullopt;
}

std::optional<std::int64_t> FindBackward(const PosixFile& file, std::int64_t position, std::string_view text,
                                         bool caseSensitive, bool wholeNumber, std::size_t chunkSize) {
  const std::int64_t size = file.Size();
  const auto textSize = static_cast<std::int64_t>(text.size());
  if (textSize == 0 || position <= 0) return std::nullopt;
  // The occurrences that start before `position` end at or before
  // position + textSize - 1; the region is the file up to there. Character
  // starts count from the start of the file, so it is read from there.
  const std::int64_t regionEnd = position >= size ? size : std::min(size, position + textSize - 1);
  if (regionEnd < textSize) return std::nullopt;
  const auto lastStart = static_cast<std::size_t>(regionEnd - textSize);
  const bool wholeNumberApplies = WholeNumberApplies(wholeNumber, text);
  sjis::Searcher searcher(text, caseSensitive);
  WindowPair windows;
  std::optional<std::int64_t> found;
  for (std::size_t chunkStart = 0; chunkStart <= lastStart; chunkStart += chunkSize) {
    const auto windowEnd = std::min(static_cast<std::int64_t>(chunkStart + chunkSize) + textSize, size);
    std::string& window = windows.Next();
    window.resize(static_cast<std::size_t>(windowEnd) - chunkStart);
    file.ReadExactlyAt(static_cast<std::int64_t>(chunkStart), window);
    searcher.SetWindow(window, chunkStart);
    const std::size_t chunkEnd = std::min(chunkStart + chunkSize, lastStart + 1);
    for (std::size_t hit = searcher.Next(chunkStart); hit < chunkEnd; hit = searcher.Next(hit + 1)) {
      const auto after = static_cast<std::int64_t>(hit) + textSize;
      if (wholeNumberApplies && after < size && ContinuesNumber(window[after - chunkStart])) continue;
      found = static_cast<std::int64_t>(hit);
    }
  }
  return found;
}

}  // namespace osmet::file_search
