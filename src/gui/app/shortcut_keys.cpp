/*
 * Maps key codes of the command table to Qt keys and back. Letters and digits keep the same number
 * in both, function keys go through the keys helpers, and the rest go through one table.
 * ShortcutOfKeyEvent turns a key press into a code with Shift, Ctrl and Alt flags.
 */
#include "gui/app/shortcut_keys.h"

#include <array>
#include <utility>

namespace osmet {
namespace {

// Tab and Enter each appear twice; QtKeyOf takes the first match, so kTab gives Key_Tab and kEnter
// gives Key_Return.
constexpr std::array<std::pair<std::uint8_t, int>, 17> kNamedKeys = {{
    {keys::kBkSp, Qt::Key_Backspace},
    {keys::kTab, Qt::Key_Tab},
    {keys::kTab, Qt::Key_Backtab},  // Shift+Tab
    {keys::kEnter, Qt::Key_Return},
    {keys::kEnter, Qt::Key_Enter},  // the keypad's
    {keys::kEsc, Qt::Key_Escape},
    {keys::kSpace, Qt::Key_Space},
    {keys::kPgUp, Qt::Key_PageUp},
    {keys::kPgDn, Qt::Key_PageDown},
    {keys::kEnd, Qt::Key_End},
    {keys::kHome, Qt::Key_Home},
    {keys::kLeft, Qt::Key_Left},
    {keys::kUp, Qt::Key_Up},
    {keys::kRight, Qt::Key_Right},
    {keys::kDown, Qt::Key_Down},
    {keys::kIns, Qt::Key_Insert},
    {keys::kDel, Qt::Key_Delete},
}};

bool IsLetterOrDigit(int key) {
  return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z);
}

std::optional<std::uint8_t> KeyCodeOf(int qtKey) {
  if (IsLetterOrDigit(qtKey)) return static_cast<std::uint8_t>(qtKey);
  // Key_F3, for example, gives FunctionKey(3); keys past kFunctionKeyCount get no code, since the
  // table holds none.
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + keys::kFunctionKeyCount) {
    return keys::FunctionKey(qtKey - Qt::Key_F1 + 1);
  }
  for (const auto& [code, key] : kNamedKeys) {
    if (key == qtKey) return code;
  }
  return std::nullopt;
}

}  // namespace

int QtKeyOf(std::uint8_t key) {
  if (IsLetterOrDigit(key)) return key;
  if (const int n = keys::FunctionKeyNumber(key); n != 0) return Qt::Key_F1 + n - 1;
  for (const auto& [code, qtKey] : kNamedKeys) {
    if (code == key) return qtKey;
  }
  return 0;
}

std::optional<Shortcut> ShortcutOfKeyEvent(const QKeyEvent& event) {
  // The keypad flag is dropped so that keypad digits and Enter count as plain keys; any modifier
  // other than Shift, Ctrl and Alt rejects the press.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if ((modifiers & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0) return std::nullopt;
  const auto code = KeyCodeOf(event.key());
  if (!code) return std::nullopt;
  return Shortcut{*code, (modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
                  (modifiers & Qt::AltModifier) != 0};
}

}  // namespace osmet
