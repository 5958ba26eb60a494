#pragma once
// The file history "OsmetWin.Hst": at most nine paths, newest first, one per
// line. Paths are kept as the file system spells them (UTF-8), so every name
// survives the round trip; the menu captions are UTF-8 as well.

#include <cstddef>
#include <string>
#include <vector>

#include "base/kstrings.h"

namespace osmet {

class DocumentHistory {
 public:
  // `file`: the path of "OsmetWin.Hst".
  explicit DocumentHistory(std::string file) : file_(std::move(file)) {}

  const std::string& File() const { return file_; }
  // Reloads the list when the file exists (the file menu opens); raises
  // IoError when it cannot be read.
  void Load();
  // Puts the path at the top (moving it when listed; dropping the ninth
  // entry when new) and saves the list.
  void Add(const std::string& path);
  void Save() const;

  std::size_t Count() const { return paths_.Count(); }
  const std::string& At(std::size_t index) const { return paths_.Get(index); }
  // Item n (from 1) gets "&n path" with every '&' doubled; an empty caption
  // means the item is hidden.
  std::vector<std::string> MenuCaptions() const;

 private:
  std::string file_;
  TKStrings paths_;
};

}  // namespace osmet
