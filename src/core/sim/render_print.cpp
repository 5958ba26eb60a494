/*
 * Renders the scene twice, once on each picture canvas of PrintPictures at the screen's size, and
 * keeps a single warning, preferring the monochrome pass's.
 */
#include "sim/render_print.h"

namespace osmet {

PrintPictures RenderPrintPictures(const DrawingScene& scene, int screenWidth, int screenHeight) {
  PrintPictures pictures{PictureCanvas(screenWidth, screenHeight, true),
                         PictureCanvas(screenWidth, screenHeight, false), std::nullopt};
  const ReplayOutcome monochrome = RenderTo(pictures.Monochrome, scene);
  const ReplayOutcome colour = RenderTo(pictures.InColour, scene);
  pictures.Warning = monochrome.Warning ? monochrome.Warning : colour.Warning;
  return pictures;
}

}  // namespace osmet
