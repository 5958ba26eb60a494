#pragma once
// A position in a range of the program's tokens, as the parsers of
// statements and expressions walk it. At the end of the range the cursor
// shows the End token, whose text (for messages) is empty.

#include <cstdint>
#include <string_view>

#include "script/script_program.h"

namespace osmet::script {

class Cursor {
 public:
  Cursor(const ScriptProgram& program, Range range) : program_(program), pos_(range.begin), end_(range.end) {}

  std::uint32_t Position() const { return pos_; }
  std::uint32_t End() const { return end_; }
  bool AtEnd() const { return pos_ >= end_; }
  Range Rest() const { return {pos_, end_}; }

  const Token& Peek() const { return AtEnd() ? kEnd : program_.At(pos_); }
  Word PeekWord() const { return Peek().word; }
  TokenKind PeekKind() const { return Peek().kind; }
  // The text of the token shown, for messages.
  std::string_view Text() const { return AtEnd() ? std::string_view() : program_.TextAt(pos_); }

  void Advance() { ++pos_; }
  void MoveTo(std::uint32_t pos) { pos_ = pos; }
  bool Accept(Word word) {
    if (PeekWord() != word) return false;
    ++pos_;
    return true;
  }

 private:
  static constexpr Token kEnd{};
  const ScriptProgram& program_;
  std::uint32_t pos_;
  std::uint32_t end_;
};

}  // namespace osmet::script
