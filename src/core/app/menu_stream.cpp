#include "app/menu_stream.h"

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

}  // namespace

std::string MenuStreamText(const ShortcutMap& shortcuts,
                           const std::function<std::string(std::string_view name)>& captionOf) {
  std::string out(kMenuStreamSignature);
  out += kLineEnd;
  AppendEntries(shortcuts.TopLevel(), 1, captionOf, out);
  return out;
}

}  // namespace osmet
