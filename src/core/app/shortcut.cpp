/*
 * Converts between shortcut texts such as "Shift+Ctrl+F7" and Shortcut values. ParseShortcut
 * strips modifier prefixes and then maps the rest to a code through KeyCode. ShortcutText goes the
 * other way through KeyName and writes the modifiers in table order. Both directions use the same
 * named-key and modifier tables, so a row added to kNamedKeys is both read and written.
 */
#include "app/shortcut.h"

#include <array>
#include <charconv>

#include "app/ascii_case.h"
#include "app/text_format.h"

namespace osmet {
namespace {

struct NamedKey {
  std::string_view name;
  std::uint8_t key;
};

// Searched linearly; when two rows shared a code, KeyName would return the first.
constexpr std::array kNamedKeys = {
    NamedKey{"BkSp", keys::kBkSp},   NamedKey{"Tab", keys::kTab},     NamedKey{"Esc", keys::kEsc},
    NamedKey{"Enter", keys::kEnter}, NamedKey{"Space", keys::kSpace}, NamedKey{"PgUp", keys::kPgUp},
    NamedKey{"PgDn", keys::kPgDn},   NamedKey{"End", keys::kEnd},     NamedKey{"Home", keys::kHome},
    NamedKey{"Left", keys::kLeft},   NamedKey{"Up", keys::kUp},       NamedKey{"Right", keys::kRight},
    NamedKey{"Down", keys::kDown},   NamedKey{"Ins", keys::kIns},     NamedKey{"Del", keys::kDel},
};

// The modifier prefixes, in the order they are written.
struct Modifier {
  std::string_view prefix;
  bool Shortcut::*flag;
};

// The array order is the order ShortcutText writes; ParseShortcut accepts any order.
constexpr std::array kModifiers = {
    Modifier{"Shift+", &Shortcut::shift},
    Modifier{"Ctrl+", &Shortcut::ctrl},
    Modifier{"Alt+", &Shortcut::alt},
};

// A letter counts in either case, because FoldAscii's result is tested against the upper-case
// range.
bool IsLetterOrDigit(unsigned char c) { return (c >= '0' && c <= '9') || (FoldAscii(c) >= 'A' && FoldAscii(c) <= 'Z'); }

// "F1".."F12" (no sign, no leading zero) to the key code; 0 when not one.
std::uint8_t FunctionKeyCode(std::string_view name) {
  // name[1] == '0' rejects "F0" and leading zeros such as "F01".
  if (name.size() < 2 || FoldAscii(static_cast<unsigned char>(name[0])) != 'F' || name[1] == '0') return 0;
  int number = 0;
  const char* first = name.data() + 1;
  const char* last = name.data() + name.size();
  const auto [end, error] = std::from_chars(first, last, number);
  // end != last rejects trailing text such as "F1x", and the range test rejects "F13" and "F-1".
  // For example, "F12" gives 12, which maps to 0x70 + 11 = 0x7B.
  if (error != std::errc() || end != last || number < 1 || number > keys::kFunctionKeyCount) return 0;
  return keys::FunctionKey(number);
}

std::uint8_t KeyCode(std::string_view name) {
  // A single character is accepted only as a letter or digit, and is returned folded; "F" alone is
  // the letter F, not a function key.
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    return IsLetterOrDigit(c) ? FoldAscii(c) : 0;
  }
  if (const std::uint8_t code = FunctionKeyCode(name); code != 0) return code;
  for (const NamedKey& named : kNamedKeys) {
    if (EqualsIgnoringAsciiCase(name, named.name)) return named.key;
  }
  return 0;
}

std::string KeyName(std::uint8_t key) {
  // Codes 0x70..0x7A equal lower-case 'p'..'z', so the case test is what sends them on to their F
  // names instead of a letter.
  if (IsLetterOrDigit(key) && FoldAscii(key) == key) return std::string(1, static_cast<char>(key));
  if (const int n = keys::FunctionKeyNumber(key); n != 0) return "F" + IntegerText(n);
  for (const NamedKey& named : kNamedKeys) {
    if (named.key == key) return std::string(named.name);
  }
  return {};
}

}  // namespace

std::optional<Shortcut> ParseShortcut(std::string_view text) {
  Shortcut shortcut;
  // An empty text gives the empty shortcut (key 0), not nullopt, which keeps "no shortcut" apart
  // from a text that does not parse.
  if (text.empty()) return shortcut;
  bool strippedOne = true;
  // Passes repeat until one strips nothing. For "Alt+Shift+X", pass one strips Alt, pass two
  // strips Shift, and pass three strips nothing, leaving "X". A repeated prefix such as
  // "Ctrl+Ctrl+N" is also accepted.
  while (strippedOne) {
    strippedOne = false;
    for (const Modifier& modifier : kModifiers) {
      if (StartsWithIgnoringAsciiCase(text, modifier.prefix)) {
        shortcut.*modifier.flag = true;
        text.remove_prefix(modifier.prefix.size());
        strippedOne = true;
      }
    }
  }
  shortcut.key = KeyCode(text);
  // Modifiers with no key, such as "Ctrl+", leave an empty name whose code is 0, so they give
  // nullopt.
  if (shortcut.key == 0) return std::nullopt;
  return shortcut;
}

std::string ShortcutText(const Shortcut& shortcut) {
  const std::string key = KeyName(shortcut.key);
  // An unknown key code gives an empty text even when modifier flags are set.
  if (key.empty()) return {};
  std::string text;
  for (const Modifier& modifier : kModifiers) {
    if (shortcut.*modifier.flag) text += modifier.prefix;
  }
  return text + key;
}

}  // namespace osmet
