/*
 * Parses replace-post lines into entries and applies them to NC blocks. The Shift-JIS text is
 * scanned so that separators and anchors match only at character starts. Load keeps at most
 * kEntryLimit entries, and Apply runs each entry once over the result of the entries before it.
 */
#include "options/post_table.h"

#include "base/kstrings.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "base/sjis.h"

namespace osmet {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// The replacement text with every ';' character turned into CR LF.
std::string ExpandLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    // Only a ';' at a character start becomes CR LF; each double-byte character is copied whole.
    const std::size_t next = sjis::NextCharStart(text, pos);
    if (text[pos] == ';') {
      out += kLineBreak;
    } else {
      out.append(text, pos, next - pos);
    }
    pos = next;
  }
  return out;
}

// True when text ends with the single-byte character c.
bool EndsWithChar(std::string_view text, char c) {
  return !text.empty() && text.back() == c && sjis::IsCharStart(text, text.size() - 1);
}

// Offset of `search` when the text ends with it at a character start.
std::size_t FindAtEnd(std::string_view text, std::string_view search) {
  if (search.size() > text.size() || !text.ends_with(search)) return sjis::npos;
  const std::size_t at = text.size() - search.size();
  return sjis::IsCharStart(text, at) ? at : sjis::npos;
}

}  // namespace

std::optional<PostEntry> ParsePostLine(std::string_view line) {
  std::size_t separator = sjis::Find(line, "@");
  // '@' takes priority over '=': in "G0=X@G1" the separator is '@', so the search text is "G0=X".
  if (separator == sjis::npos) separator = sjis::Find(line, "=");
  // A separator at position 0 would leave an empty search text, so such a line is skipped.
  if (separator == sjis::npos || separator == 0) return std::nullopt;

  PostEntry entry;
  std::string_view search = line.substr(0, separator);
  if (EndsWithChar(search, '\\')) {
    search.remove_suffix(1);
    entry.EndAnchored = true;
  }
  entry.Search = search;
  entry.Replacement = ExpandLineBreaks(line.substr(separator + 1));
  return entry;
}

void ReplacePostTable::Load(const std::string& path, Ui& ui) {
  if (path.empty() || !FileExists(path)) {
    entries_.clear();
    return;
  }
  TKStrings lines;
  lines.LoadFromFile(path);

  std::vector<PostEntry> entries;
  for (const std::string& line : lines) {
    if (auto entry = ParsePostLine(line)) entries.push_back(std::move(*entry));
    // The check runs after each stored entry, so reading stops with the message as soon as the
    // count reaches the limit, even when no lines remain.
    if (entries.size() >= kEntryLimit) {
      ui.ShowMessage(MessageKind::Error, MessageText(MsgId::TooManyPostEntries), MessageButtons::Ok);
      break;
    }
  }
  entries_ = std::move(entries);
}

std::string ReplacePostTable::Apply(std::string_view block, bool& replaced) const {
  replaced = false;
  std::string text(block);
  for (const PostEntry& entry : entries_) {
    // A line such as "\@X" leaves only the anchor, giving an empty search text that would match
    // anywhere, so that entry is skipped.
    if (entry.Search.empty()) continue;
    const std::size_t at = entry.EndAnchored ? FindAtEnd(text, entry.Search) : sjis::Find(text, entry.Search);
    if (at == sjis::npos) continue;
    // Only the first match is replaced, and later entries see this result, so an entry may act on
    // text that an earlier replacement produced.
    text.replace(at, entry.Search.size(), entry.Replacement);
    replaced = true;
  }
  return text;
}

}  // namespace osmet
