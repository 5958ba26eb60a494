#pragma once
// The port through which the core asks the user something or tells them
// something. The GUI shows real message boxes; tests record the calls.

#include <string>

namespace osmet {

enum class MessageKind { Error, Warning, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Ui {
 public:
  virtual ~Ui() = default;
  // Shows a modal message box. Text and caption are Shift-JIS bytes; an
  // empty caption means the application title.
  virtual MessageAnswer ShowMessage(MessageKind kind, const std::string& textSjis, MessageButtons buttons,
                                    const std::string& captionSjis = {}) = 0;
};

}  // namespace osmet
