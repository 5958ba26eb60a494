#pragma once
// The flags of the script's MessageBox, as the system's message box takes
// them: buttons = Flags & 0xF, icon = Flags & 0xF0, default button =
// Flags & 0xF00. Buttons are answered with the codes 1 to 7 (IDOK, IDCANCEL,
// IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO).

#include <cstdint>
#include <vector>

namespace osmet::script {

enum class MessageBoxButton : std::int32_t { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

enum class MessageBoxIcon : std::uint8_t { None, Error, Question, Warning, Information };

struct MessageBoxStyle {
  std::vector<MessageBoxButton> buttons;  // in the order shown
  MessageBoxIcon icon = MessageBoxIcon::None;
  MessageBoxButton defaultButton = MessageBoxButton::Ok;  // one of the buttons
};

// Button sets other than the six known ones show OK; a default button past
// the last one is the first.
MessageBoxStyle MessageBoxStyleOf(std::int64_t flags);

}  // namespace osmet::script
