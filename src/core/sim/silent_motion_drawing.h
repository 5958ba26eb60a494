#pragma once
// The moves of a run without a picture: the extents take in every point,
// nothing is drawn. The scale and the view centre are the view's, so arcs
// are divided as on a drawing area of that view.

#include "sim/motion_drawing.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

class SilentMotionDrawing final : public MotionDrawing {
 public:
  SilentMotionDrawing(const ViewState& view, DrawingExtents& extents) : view_(view), extents_(extents) {}

  Real Scale() const override { return view_.Scale; }
  Vec3 ViewCentre() const override { return view_.ViewCentre; }
  void TakeInExtents(const Vec3& machine) override { extents_.UpdateExtents(machine); }
  void SetLinePen(Colour, MoveLineStyle) override {}
  void LineTo(const Vec3&, bool) override {}
  void EraseToolMark() override {}

 private:
  const ViewState& view_;
  DrawingExtents& extents_;
};

}  // namespace osmet
