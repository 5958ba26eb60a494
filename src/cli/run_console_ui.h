#pragma once
// The message boxes of a command-line run: each message is printed as one
// line, "error: TEXT", "warning: TEXT", "information: TEXT" or
// "question: TEXT", in UTF-8, the line breaks inside a text joined into one
// blank; and answered with the box's first button (OK or Yes), as a user
// who confirms every box.

#include <ostream>
#include <string>

#include "base/ui.h"

namespace osmet::cli {

class ConsoleUi final : public Ui {
 public:
  explicit ConsoleUi(std::ostream& out) : out_(out) {}

  MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                            const std::string& captionSjis = {}) override;

 private:
  std::ostream& out_;
};

// The line printed for a message (without its line end).
std::string ConsoleMessageLine(MessageKind kind, const std::string& textSjis);

}  // namespace osmet::cli
