#pragma once
// The window layout that lasts from one run to the next: the editor panel's
// width (EditorWidth), the window's place and size (WinLeft, WinTop,
// WinWidth, WinHeight, used at start only when BackWinPos is set).

#include <cstdint>
#include <optional>

#include "options/options_block.h"

namespace osmet {

struct WindowGeometry {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The editor panel's width at start: EditorWidth, or a third of the window's
// width when EditorWidth is 0 (or less, which no window can have).
std::int32_t StartEditorWidth(std::int32_t editorWidth, std::int32_t windowWidth);

// The saved place and size when BackWinPos is set and the saved size is one
// a window can have; otherwise the window keeps the place the desktop gives it.
std::optional<WindowGeometry> SavedWindowGeometry(const OptionsBlock& options);

// At close: the window's place and size are saved whether or not BackWinPos
// is set; the editor panel's width only when the drawing panel is shown
// (`editorPanelWidth` given), since the editor alone fills the window.
void SaveWindowLayout(OptionsBlock& options, const WindowGeometry& window,
                      std::optional<std::int32_t> editorPanelWidth);

}  // namespace osmet
