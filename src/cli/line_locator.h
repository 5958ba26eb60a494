#pragma once
// Turns byte offsets of a file into line numbers and line texts while
// reading the file once, front to back. Offsets must be asked for in
// increasing order, as a forward search produces them.

#include <cstdint>
#include <fstream>
#include <string>

namespace osmet::cli {

struct LocatedLine {
  std::int64_t number = 0;   // 1-based
  std::int64_t column = 0;   // 1-based byte column of the offset
  std::string text;          // the line without its line end, Shift-JIS
};

class LineLocator {
 public:
  explicit LineLocator(const std::string& path);
  LocatedLine Locate(std::int64_t offset);

 private:
  bool ReadLine();

  std::ifstream in_;
  std::int64_t lineNumber_ = 0;
  std::int64_t lineStart_ = 0;
  std::int64_t nextLineStart_ = 0;
  std::string line_;
};

}  // namespace osmet::cli
