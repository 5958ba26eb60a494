#pragma once
// The drawing of the moves while a program runs: MotionDrawing on the
// canvas of the drawing area, in the current view, with the tool mark and
// the path extents.

#include "options/field_codec.h"
#include "sim/canvas.h"
#include "sim/motion_drawing.h"
#include "sim/tool_mark.h"
#include "sim/view_extents.h"
#include "sim/view_state.h"

namespace osmet {

class LiveDrawing : public MotionDrawing {
 public:
  LiveDrawing(Canvas& canvas, const ViewState& view, DrawingExtents& extents, ToolMark& mark, Colour background)
      : canvas_(canvas), view_(view), extents_(extents), mark_(mark), background_(background) {}

  Real Scale() const override { return view_.Scale; }
  Vec3 ViewCentre() const override { return view_.ViewCentre; }
  void TakeInExtents(const Vec3& machine) override { extents_.UpdateExtents(machine); }
  // Width 1, mix mode copy; dotted for rapids, solid for cuts.
  void SetLinePen(Colour colour, MoveLineStyle style) override;
  void LineTo(const Vec3& view, bool withMark) override;
  void EraseToolMark() override { mark_.Erase(canvas_, background_); }

 private:
  Canvas& canvas_;
  const ViewState& view_;
  DrawingExtents& extents_;
  ToolMark& mark_;
  Colour background_;
};

}  // namespace osmet
