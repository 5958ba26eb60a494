#pragma once
// The twelve-button function bar: which menu item each of F1..F12 runs in the
// plain, Shift and Ctrl sets, which set the bar shows, and the button texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/shortcut_map.h"

namespace osmet {

enum class FunctionKeySet { Plain = 0, Shift = 1, Ctrl = 2 };

struct FunctionKeyMap {
  // slots[set][n - 1]: the name of the item run by key n of that set.
  std::array<std::array<std::optional<std::string>, 12>, 3> slots;

  const std::optional<std::string>& Slot(FunctionKeySet set, int key) const {
    return slots[static_cast<std::size_t>(set)][static_cast<std::size_t>(key - 1)];
  }
};

// For n = 1..12 the plain, Shift and Ctrl slot n hold the first menu item in
// menu order whose shortcut is exactly Fn, Shift+Fn, Ctrl+Fn.
FunctionKeyMap BuildFunctionKeyMap(const ShortcutMap& shortcuts);

// The Shift set when exactly Shift is held, the Ctrl set when exactly Ctrl is
// held, the plain set otherwise.
FunctionKeySet FunctionKeySetFor(bool shift, bool ctrl, bool alt);

// A button's tag: set base (0 plain, 100 Shift, 200 Ctrl) plus the key 1..12.
constexpr int FunctionButtonTag(FunctionKeySet set, int key) { return static_cast<int>(set) * 100 + key; }
constexpr FunctionKeySet FunctionKeySetOfTag(int tag) { return static_cast<FunctionKeySet>(tag / 100); }
constexpr int FunctionKeyOfTag(int tag) { return tag % 100; }

// The button text of an item: its caption cut before the first "(" (the
// whole caption without one). Hot-key markers are kept; see StripHotKeyMarkers.
// Captions here are Shift-JIS bytes.
std::string FunctionButtonCaption(std::string_view caption);

// The caption without its hot-key markers: "&x" becomes "x" and "&&" a
// literal "&"; a "&" at the very end stays.
std::string StripHotKeyMarkers(std::string_view caption);

}  // namespace osmet
