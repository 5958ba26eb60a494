#pragma once
// What the drawing of a workbench keeps from start to end: the path store
// (on a scratch file of its own), the view, the extents, the record a redraw
// starts from and the line colours. A run draws into it; the window's picture
// and the command line's outputs are made from it.

#include <string>

#include "sim/colours_line.h"
#include "sim/path_record.h"
#include "sim/path_store.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

struct DrawingState {
  // The path store lives on `pathFile`, which it empties now and removes at
  // the end.
  explicit DrawingState(std::string pathFile) : Paths(std::move(pathFile)) {}

  PathStore Paths;
  ViewState View;
  DrawingExtents Extents;
  PathRecord RedrawOrigin;
  LineColourState LineColours;
};

}  // namespace osmet
