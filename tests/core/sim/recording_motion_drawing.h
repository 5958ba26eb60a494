/*
 * Stands in for the drawing during move tests: each MotionDrawing override stores the request in a
 * public field instead of drawing it. Scale and ViewCentre return whatever the test sets, extents
 * points and erasures are collected, and each LineTo is stored with the pen colour and style that
 * the last SetLinePen chose. Tests set the fields first and read the vectors afterwards.
 */
#pragma once
// A MotionDrawing that records what the moves ask of it.

#include <vector>

#include "sim/motion_drawing.h"

namespace osmet::test {

class RecordingMotionDrawing : public MotionDrawing {
 public:
  struct Line {
    Vec3 to;  // view coordinates
    bool withMark;
    Colour colour;
    MoveLineStyle style;
  };

  Real Scale() const override { return scale; }
  Vec3 ViewCentre() const override { return viewCentre; }
  void TakeInExtents(const Vec3& machine) override { extents.push_back(machine); }
  void SetLinePen(Colour colour, MoveLineStyle style) override {
    penColour = colour;
    penStyle = style;
  }
  // A line takes the pen that is current when it arrives, so before any SetLinePen it gets colour
  // 0 and Solid.
  void LineTo(const Vec3& view, bool withMark) override { lines.push_back({view, withMark, penColour, penStyle}); }
  void EraseToolMark() override { ++erasures; }

  // Pen changes are not counted, so SetLinePen alone leaves this true.
  bool DrewNothing() const { return lines.empty() && extents.empty() && erasures == 0; }

  Real scale = 1;
  Vec3 viewCentre;
  std::vector<Vec3> extents;
  std::vector<Line> lines;
  int erasures = 0;
  Colour penColour = 0;
  MoveLineStyle penStyle = MoveLineStyle::Solid;
};

}  // namespace osmet::test
