/*
 * Converts between the options block and the window geometry: start values come from the saved
 * options, and the saved options come from the window at close.
 */
#include "app/layout.h"

namespace osmet {

std::int32_t StartEditorWidth(std::int32_t editorWidth, std::int32_t windowWidth) {
  if (editorWidth > 0) return editorWidth;
  // Integer division: a window 1000 pixels wide starts with an editor 333 pixels wide.
  return windowWidth / 3;
}

std::optional<WindowGeometry> SavedWindowGeometry(const OptionsBlock& options) {
  if (!options.BackWinPos()) return std::nullopt;
  const WindowGeometry saved{options.WinLeft(), options.WinTop(), options.WinWidth(), options.WinHeight()};
  // A zero or negative saved size counts as nothing saved.
  if (saved.width <= 0 || saved.height <= 0) return std::nullopt;
  return saved;
}

void SaveWindowLayout(OptionsBlock& options, const WindowGeometry& window,
                      std::optional<std::int32_t> editorPanelWidth) {
  options.SetWinTop(window.top);
  options.SetWinHeight(window.height);
  options.SetWinLeft(window.left);
  options.SetWinWidth(window.width);
  // Without a width, the stored EditorWidth keeps its earlier value.
  if (editorPanelWidth) options.SetEditorWidth(*editorPanelWidth);
}

}  // namespace osmet
