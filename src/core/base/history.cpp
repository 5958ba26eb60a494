#include "base/history.h"

#include <charconv>

namespace osmet {
namespace {

constexpr std::size_t kMaxHistoryEntries = 9;

}  // namespace

std::string MenuCaption(int n, std::string_view text) {
  if (text.empty()) return {};
  char number[16];
  const auto [end, ec] = std::to_chars(number, number + sizeof number, n);
  std::string caption = "&";
  caption.append(number, end);
  caption += ' ';
  for (const char c : text) {
    if (c == '&') caption += '&';
    caption += c;
  }
  return caption;
}

void AddToHistory(const std::string& file, TKStrings& list, const std::string& path) {
  const long index = list.IndexOf(path);
  if (index < 0) {
    // A history file edited by hand may hold more than nine entries; the
    // list never grows past nine.
    while (list.Count() >= kMaxHistoryEntries) list.Delete(list.Count() - 1);
    list.Insert(0, path);
  } else if (index > 0) {
    list.Delete(static_cast<std::size_t>(index));
    list.Insert(0, path);
  }
  list.SaveToFile(file);
}

}  // namespace osmet
