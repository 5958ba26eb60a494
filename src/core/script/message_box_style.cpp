/*
 * Turns the script's MessageBox flags into the buttons, icon and default button to show, each read
 * from its own four-bit field. A field outside its table falls back to that table's first entry.
 */
#include "script/message_box_style.h"

#include <array>

namespace osmet::script {
namespace {

using enum MessageBoxButton;

// By Flags & 0xF: MB_OK, MB_OKCANCEL, MB_ABORTRETRYIGNORE, MB_YESNOCANCEL,
// MB_YESNO, MB_RETRYCANCEL.
const std::array<std::vector<MessageBoxButton>, 6> kButtonSets = {{
    {Ok},
    {Ok, Cancel},
    {Abort, Retry, Ignore},
    {Yes, No, Cancel},
    {Yes, No},
    {Retry, Cancel},
}};

// By (Flags & 0xF0) >> 4: MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION,
// MB_ICONASTERISK.
constexpr std::array kIcons = {MessageBoxIcon::None, MessageBoxIcon::Error, MessageBoxIcon::Question,
                               MessageBoxIcon::Warning, MessageBoxIcon::Information};

}  // namespace

MessageBoxStyle MessageBoxStyleOf(std::int64_t flags) {
  MessageBoxStyle style;
  const auto buttonSet = static_cast<std::size_t>(flags & 0xF);
  style.buttons = buttonSet < kButtonSets.size() ? kButtonSets[buttonSet] : kButtonSets[0];
  const auto icon = static_cast<std::size_t>((flags & 0xF0) >> 4);
  style.icon = icon < kIcons.size() ? kIcons[icon] : MessageBoxIcon::None;
  const auto defaultIndex = static_cast<std::size_t>((flags & 0xF00) >> 8);
  // Example: flags 0x124 give the buttons {Yes, No}, the icon Question and default index 1, which
  // is No. Every set holds at least one button, so index 0 always exists.
  style.defaultButton = style.buttons[defaultIndex < style.buttons.size() ? defaultIndex : 0];
  return style;
}

}  // namespace osmet::script
