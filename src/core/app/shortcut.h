#pragma once
// Menu shortcuts: a key code with Shift, Ctrl and Alt flags, and their text
// form in the key-name notation of the key definition file ("Ctrl+N",
// "Shift+F7", "Shift+Alt+BkSp").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace osmet {

// Key codes: '0'..'9' and 'A'..'Z' stand for themselves; the named keys and
// the function keys use the platform's virtual-key numbers.
namespace keys {
inline constexpr std::uint8_t kBkSp = 0x08;
inline constexpr std::uint8_t kTab = 0x09;
inline constexpr std::uint8_t kEnter = 0x0D;
inline constexpr std::uint8_t kEsc = 0x1B;
inline constexpr std::uint8_t kSpace = 0x20;
inline constexpr std::uint8_t kPgUp = 0x21;
inline constexpr std::uint8_t kPgDn = 0x22;
inline constexpr std::uint8_t kEnd = 0x23;
inline constexpr std::uint8_t kHome = 0x24;
inline constexpr std::uint8_t kLeft = 0x25;
inline constexpr std::uint8_t kUp = 0x26;
inline constexpr std::uint8_t kRight = 0x27;
inline constexpr std::uint8_t kDown = 0x28;
inline constexpr std::uint8_t kIns = 0x2D;
inline constexpr std::uint8_t kDel = 0x2E;
inline constexpr std::uint8_t kF1 = 0x70;
inline constexpr int kFunctionKeyCount = 12;

// The code of function key Fn, n = 1..12.
constexpr std::uint8_t FunctionKey(int n) { return static_cast<std::uint8_t>(kF1 + n - 1); }
// n for the code of Fn; 0 for any other key.
constexpr int FunctionKeyNumber(std::uint8_t key) {
  return (key >= kF1 && key < kF1 + kFunctionKeyCount) ? key - kF1 + 1 : 0;
}
}  // namespace keys

struct Shortcut {
  std::uint8_t key = 0;  // 0: no shortcut
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  bool Empty() const { return key == 0; }
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// Reads a shortcut text: the modifiers "Shift+", "Ctrl+", "Alt+" in any order
// and letter case, then one key name (a letter or digit, "F1".."F12", or one
// of BkSp Tab Esc Enter Space PgUp PgDn End Home Left Up Right Down Ins Del,
// without regard to case). An empty text is the empty shortcut; any other
// text that is not a shortcut gives nullopt.
std::optional<Shortcut> ParseShortcut(std::string_view text);

// The text of a shortcut, modifiers always in the order Shift, Ctrl, Alt;
// letters upper case. The empty shortcut gives an empty text.
std::string ShortcutText(const Shortcut& shortcut);

}  // namespace osmet
