/*
 * Turns each message box of a run into one console line, labelled with its kind, with its text
 * passed through Utf8 and its line breaks collapsed, and answers the box as if its first button
 * were pressed. Between Hold and Release the lines are queued instead of printed, and the text of
 * the last queued error is kept apart so a caller can quote it. Release prints the queue in order
 * and goes back to printing each line at once.
 */
#include "cli/run_console_ui.h"

#include <array>
#include <string_view>
#include <utility>

#include "cli/cli.h"

namespace osmet::cli {
namespace {

constexpr std::array<std::pair<MessageKind, std::string_view>, 4> kKindLabels = {{
    {MessageKind::Error, "error"},
    {MessageKind::Warning, "warning"},
    {MessageKind::Information, "information"},
    {MessageKind::Question, "question"},
}};

std::string_view KindLabel(MessageKind kind) {
  for (const auto& [labelled, label] : kKindLabels) {
    if (labelled == kind) return label;
  }
  return "message";
}

// Every run of CR and LF becomes one blank.
std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  // inBreak turns "a\r\nb" into "a b": the CR adds the blank, and the LF after it adds nothing.
  bool inBreak = false;
  for (const char c : text) {
    const bool lineBreak = c == '\r' || c == '\n';
    if (lineBreak && !inBreak) line += ' ';
    if (!lineBreak) line += c;
    inBreak = lineBreak;
  }
  return line;
}

}  // namespace

std::string ConsoleMessageLine(MessageKind kind, const std::string& textSjis) {
  return std::string(KindLabel(kind)) + ": " + OneLine(Utf8(textSjis));
}

MessageAnswer ConsoleUi::ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                                     const std::string&) {
  const std::string line = ConsoleMessageLine(kind, textSjis);
  if (held_) {
    held_->push_back(line);
    // Only errors are remembered, and a later error replaces an earlier one; the text is kept
    // without the "error: " label.
    if (kind == MessageKind::Error) lastHeldError_ = OneLine(Utf8(textSjis));
  } else {
    out_ << line << '\n';
  }
  // A YesNo or YesNoCancel box is answered Yes, and any other box Ok.
  const bool yesNo = buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel;
  return yesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

void ConsoleUi::Release() {
  // Without an earlier Hold there is nothing to print; resetting held_ makes ShowMessage print
  // directly again.
  if (!held_) return;
  for (const std::string& line : *held_) out_ << line << '\n';
  held_.reset();
}

}  // namespace osmet::cli
