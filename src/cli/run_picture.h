#pragma once
// --png: the drawing of a finished run as an image, drawn by the same code
// as the drawing area: the view is fitted to the path extents (as the
// automatic fit does) and the path store is redrawn on the QImage canvas.
// Needs no display.

#include <string>

#include "base/ui.h"
#include "sim/redraw.h"

namespace osmet::cli {

// Fits the scene's view to its extents in a `width` x `height` area, redraws
// the picture and writes it to `path` as PNG, atomically. Warnings of the
// fit and the replay (an empty drawing, an arc without radius) go to the Ui.
// Raises IoError when the file cannot be written.
void WritePathPicture(const std::string& path, int width, int height, DrawingScene& scene, Ui& ui);

}  // namespace osmet::cli
