#pragma once
// The two pictures of the print command: picture 1 in monochrome, picture 2
// in colour, both rendered with RenderTo on picture canvases of the screen's
// size, ready for a printer to replay.

#include <optional>

#include "base/messages.h"
#include "sim/canvas_recording.h"
#include "sim/redraw.h"

namespace osmet {

struct PrintPictures {
  PictureCanvas Monochrome;
  PictureCanvas InColour;
  // A warning met while rendering, to show once afterwards.
  std::optional<MsgId> Warning;
};

PrintPictures RenderPrintPictures(const DrawingScene& scene, int screenWidth, int screenHeight);

}  // namespace osmet
