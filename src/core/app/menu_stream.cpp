/*
 * Writes the shortcut map as a TAB-separated menu stream and reads one back into a ShortcutMap.
 * Writing is a depth-first walk that prints each entry before its items. Reading rebuilds the
 * nesting with a stack of sibling lists, one per open depth, so each line's depth must fall within
 * that stack's range.
 */
#include "app/menu_stream.h"

#include <charconv>
#include <vector>

#include "app/text_format.h"

namespace osmet {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AppendEntries(const std::vector<KeyMenuItem>& items, int depth,
                   const std::function<std::string(std::string_view)>& captionOf, std::string& out) {
  for (const KeyMenuItem& item : items) {
    out += IntegerText(depth);
    out += '\t';
    out += item.name;
    out += '\t';
    out += captionOf(item.name);
    out += '\t';
    out += ShortcutText(item.shortcut);
    out += kLineEnd;
    AppendEntries(item.items, depth + 1, captionOf, out);
  }
}

struct StreamLine {
  int depth = 0;
  KeyMenuItem item;
};

// "depth TAB name TAB caption TAB shortcut"; the caption is what lies between
// the second TAB and the last one.
std::optional<StreamLine> ReadLine(std::string_view line) {
  const std::size_t first = line.find('\t');
  const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
  const std::size_t last = line.rfind('\t');
  // Fewer than three TABs fails: with exactly two, the last TAB is the second one and no shortcut
  // field is left.
  if (second == std::string_view::npos || last == second) return std::nullopt;
  StreamLine read;
  const std::string_view depth = line.substr(0, first);
  // from_chars must use up the whole field, so an empty depth, "1x", a leading blank or a leading
  // '+' fails.
  const auto [end, error] = std::from_chars(depth.data(), depth.data() + depth.size(), read.depth);
  if (error != std::errc() || end != depth.data() + depth.size()) return std::nullopt;
  const auto shortcut = ParseShortcut(line.substr(last + 1));
  if (!shortcut) return std::nullopt;
  read.item.name = std::string(line.substr(first + 1, second - first - 1));
  // Everything between the second TAB and the last one, so a caption holding TABs is kept whole.
  read.item.caption = std::string(line.substr(second + 1, last - second - 1));
  read.item.shortcut = *shortcut;
  return read;
}

// The lines of the text without their line ends; empty lines left out.
std::vector<std::string_view> NonEmptyLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Only a CR just before the LF is dropped; a CR anywhere else stays in the line.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    // A last line without an LF is still taken.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string MenuStreamText(const ShortcutMap& shortcuts,
                           const std::function<std::string(std::string_view name)>& captionOf) {
  std::string out(kMenuStreamSignature);
  out += kLineEnd;
  AppendEntries(shortcuts.TopLevel(), 1, captionOf, out);
  return out;
}

std::optional<ShortcutMap> ReadMenuStream(std::string_view text) {
  const std::vector<std::string_view> lines = NonEmptyLines(text);
  if (lines.empty() || lines.front() != kMenuStreamSignature) return std::nullopt;
  std::vector<KeyMenuItem> topLevel;
  // The open entries along the path to the last one read, one per depth.
  std::vector<std::vector<KeyMenuItem>*> open{&topLevel};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::optional<StreamLine> line = ReadLine(lines[i]);
    if (!line || line->depth < 1 || line->depth > kMenuStreamMaxDepth ||
        line->depth > static_cast<int>(open.size())) {
      return std::nullopt;
    }
    // Shrinking drops the deeper lists. For example, after depths 1, 2, 3 a line of depth 2 cuts
    // open back to two lists and goes into the items of the last depth-1 entry.
    open.resize(static_cast<std::size_t>(line->depth));
    std::vector<KeyMenuItem>& siblings = *open.back();
    siblings.push_back(std::move(line->item));
    // Pointers into a list's elements sit only above that list in the stack, and any push into a
    // list first cuts the stack back to it, so no kept pointer points into a list that has just
    // grown.
    open.push_back(&siblings.back().items);
  }
  return ShortcutMap(std::move(topLevel));
}

}  // namespace osmet
