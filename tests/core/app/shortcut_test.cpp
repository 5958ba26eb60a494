/*
 * Tests the shortcut notation: ParseShortcut reads modifier names and a key name joined by "+",
 * and ShortcutText writes the canonical form back.
 */
#include "app/shortcut.h"

#include <gtest/gtest.h>

namespace osmet {
namespace {

// Builds a Shortcut from a key code and the three modifier flags.
Shortcut Make(std::uint8_t key, bool shift = false, bool ctrl = false, bool alt = false) {
  return Shortcut{key, shift, ctrl, alt};
}

struct ParseCase {
  const char* text;
  Shortcut expected;
  const char* formatted;  // the canonical text written back
};

TEST(Shortcut, ParsesAndWritesTheKeyNameNotation) {
  // The canonical text puts modifiers in the order Shift, Ctrl, Alt, writes letters in upper case,
  // and uses a fixed spelling for each named key.
  const ParseCase cases[] = {
      {"Ctrl+N", Make('N', false, true), "Ctrl+N"},
      {"Shift+F7", Make(keys::FunctionKey(7), true), "Shift+F7"},
      {"Shift+Alt+BkSp", Make(keys::kBkSp, true, false, true), "Shift+Alt+BkSp"},
      {"Ctrl+Del", Make(keys::kDel, false, true), "Ctrl+Del"},
      {"Ctrl+Home", Make(keys::kHome, false, true), "Ctrl+Home"},
      {"Alt+X", Make('X', false, false, true), "Alt+X"},
      {"F12", Make(keys::FunctionKey(12)), "F12"},
      {"F1", Make(keys::kF1), "F1"},
      {"7", Make('7'), "7"},
      {"Ctrl+0", Make('0', false, true), "Ctrl+0"},
      // Modifiers in any order and case, key names in any case.
      {"alt+ctrl+shift+pgdn", Make(keys::kPgDn, true, true, true), "Shift+Ctrl+Alt+PgDn"},
      {"Ctrl+Shift+a", Make('A', true, true), "Shift+Ctrl+A"},
      {"CTRL+f5", Make(keys::FunctionKey(5), false, true), "Ctrl+F5"},
      {"Alt+Shift+enter", Make(keys::kEnter, true, false, true), "Shift+Alt+Enter"},
      {"Tab", Make(keys::kTab), "Tab"},
      {"Esc", Make(keys::kEsc), "Esc"},
      {"Space", Make(keys::kSpace), "Space"},
      {"PgUp", Make(keys::kPgUp), "PgUp"},
      {"End", Make(keys::kEnd), "End"},
      {"Left", Make(keys::kLeft), "Left"},
      {"Up", Make(keys::kUp), "Up"},
      {"Right", Make(keys::kRight), "Right"},
      {"Down", Make(keys::kDown), "Down"},
      {"Ins", Make(keys::kIns), "Ins"},
      {"", Shortcut{}, ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = ParseShortcut(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.expected);
    EXPECT_EQ(ShortcutText(*parsed), c.formatted);
  }
}

TEST(Shortcut, TextThatIsNoShortcutIsNotParsed) {
  // Refused: a missing key, function keys outside 1 to 12 or with a leading zero, blanks, two
  // letters, unknown modifiers, "-" as the joiner, a modifier after the key, and bytes outside
  // ASCII.
  const char* const cases[] = {
      "Ctrl+", "Ctrl", "Shift+", "F0",     "F13", "F01",      "F1x",      "Ctrl++",        "Ctrl+ A", " A",
      "A ",    "AB",   "Meta+A", "Ctrl-A", "+",   "Del+Ctrl", "\x82\xA0", "Ctrl+\x82\xA0", "F-1",     "Ctrl+F+1"};
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseShortcut(text).has_value());
  }
}

TEST(Shortcut, EmptyShortcutWritesNoText) {
  EXPECT_TRUE(Shortcut{}.Empty());
  EXPECT_EQ(ShortcutText(Shortcut{}), "");
  // A key code outside the notation has no text either.
  EXPECT_EQ(ShortcutText(Make(0xFF, false, true)), "");
}

}  // namespace
}  // namespace osmet
