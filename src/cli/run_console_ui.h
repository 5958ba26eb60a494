#pragma once
// The message boxes of a command-line run: each message is printed as one
// line, "error: TEXT", "warning: TEXT", "information: TEXT" or
// "question: TEXT", in UTF-8, the line breaks inside a text joined into one
// blank; and answered with the box's first button (OK or Yes), as a user
// who confirms every box.
//
// While held, the lines are kept instead: opening a document that cannot
// be opened says why in the command's own error, not as a run's message.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "base/ui.h"

namespace osmet::cli {

class ConsoleUi final : public Ui {
 public:
  explicit ConsoleUi(std::ostream& out) : out_(out) {}

  MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                            const std::string& captionSjis = {}) override;

  // Keeps the lines from now on.
  void Hold() { held_.emplace(); }
  // Prints the lines kept and prints again from now on.
  void Release();
  // The text (UTF-8) of the last error kept; empty when there was none.
  const std::string& LastHeldError() const { return lastHeldError_; }

 private:
  std::ostream& out_;
  std::optional<std::vector<std::string>> held_;
  std::string lastHeldError_;
};

// The line printed for a message (without its line end).
std::string ConsoleMessageLine(MessageKind kind, const std::string& textSjis);

}  // namespace osmet::cli
