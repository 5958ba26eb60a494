/*
 * Reads lines only on demand: Locate keeps reading until it reaches the line holding the offset,
 * so an offset that falls before the current line is never revisited.
 */
#include "cli/line_locator.h"

#include "cli/cli.h"

namespace osmet::cli {

LineLocator::LineLocator(const std::string& path) : in_(path, std::ios::binary) {
  if (!in_) throw UsageError("cannot read " + path);
}

bool LineLocator::ReadLine() {
  if (!std::getline(in_, line_)) return false;
  lineStart_ = nextLineStart_;
  // The newline byte counts toward the next line start except after an unterminated last line; a
  // trailing '\r' is counted here before it is stripped.
  nextLineStart_ += static_cast<std::int64_t>(line_.size()) + (in_.eof() ? 0 : 1);
  if (!line_.empty() && line_.back() == '\r') line_.pop_back();
  ++lineNumber_;
  return true;
}

LocatedLine LineLocator::Locate(std::int64_t offset) {
  while ((lineNumber_ == 0 || offset >= nextLineStart_) && ReadLine()) {
  }
  return {lineNumber_, offset - lineStart_ + 1, line_};
}

}  // namespace osmet::cli
