#pragma once
// The replace-post table: text substitutions applied to every NC block
// before it is interpreted, read from a replace-post file (".pst").
//
// File format: one substitution per Shift-JIS line, the search text, the
// separator '@' (or, when the line holds no '@', the first '='), and the
// replacement, in which each ';' stands for a line break (CR LF). A search
// text ending in '\' matches only at the end of a block; the '\' is not part
// of the search. A line without a separator, or that begins with it, is
// skipped. All these characters are looked for at character starts only:
// the trail byte of a double-byte character may be 0x40 '@' or 0x5C '\'.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ui.h"

namespace osmet {

struct PostEntry {
  std::string Search;  // without the end-anchor '\'
  bool EndAnchored = false;
  std::string Replacement;  // ';' already turned into CR LF
};

class ReplacePostTable {
 public:
  // The table holds 100 entries; reading stops with a message when the
  // 99th has been stored.
  static constexpr std::size_t kEntryLimit = 99;

  std::size_t Count() const { return entries_.size(); }
  const PostEntry& Entry(std::size_t index) const { return entries_.at(index); }

  // Reads the table from a file (UTF-8 path). An empty path or a missing
  // file leaves the table empty. When the entry limit is reached the message
  // "置換ﾎﾟｽﾄﾌｧｲﾙ内の置換要素が多すぎます！" is shown with an error icon,
  // reading stops, and the entries read so far (the limit) are the table.
  // A file that cannot be read raises IoError and the table is unchanged.
  void Load(const std::string& path, Ui& ui);

  // Applies every entry in order, each at most once, each to the result of
  // the ones before it. `replaced` tells whether any entry changed the text.
  std::string Apply(std::string_view block, bool& replaced) const;

 private:
  std::vector<PostEntry> entries_;
};

// One line of a replace-post file as an entry; nullopt for a skipped line.
std::optional<PostEntry> ParsePostLine(std::string_view line);

}  // namespace osmet
