#pragma once
// MotionDrawing: what the moves (StraightMove, ArcMove) ask of the drawing
// while a program runs. The run loop wires it to the live renderer of the
// drawing area; tests use a recording fake. Points are view coordinates
// (motion_frame.h): the drawing multiplies them by its scale and projects
// them for its view.

#include "base/real.h"
#include "base/vec3.h"
#include "base/colour.h"

namespace osmet {

enum class MoveLineStyle { Solid, Dotted };

class MotionDrawing {
 public:
  virtual ~MotionDrawing() = default;

  // Pixels per program unit; decides how an arc is tessellated.
  virtual Real Scale() const = 0;
  // The machine point shown at the drawing origin.
  virtual Vec3 ViewCentre() const = 0;

  // The path extents take in a point (machine coordinates).
  virtual void TakeInExtents(const Vec3& machine) = 0;

  // The pen of the move's lines: width 1, mode copy.
  virtual void SetLinePen(Colour colour, MoveLineStyle style) = 0;
  // LineWithMark to a point: a line from the pen position; with the mark,
  // the tool mark is erased first (when shown) and drawn at the new pen
  // position afterwards.
  virtual void LineTo(const Vec3& view, bool withMark) = 0;
  // Erases the tool mark when it is shown.
  virtual void EraseToolMark() = 0;
};

}  // namespace osmet
