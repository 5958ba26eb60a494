#include "sim/render_live.h"

#include <gtest/gtest.h>

#include "options/colours.h"
#include "sim/canvas_recording.h"

namespace osmet {
namespace {

// The moves of a run draw through LiveDrawing: lines to the projected
// point, the tool mark carried along, the extents taking in the points.
TEST(LiveDrawingTest, LinesGoToTheProjectedPointWithTheToolMark) {
  ViewState view;
  view.Scale = 2;
  view.AreaWidth = 800;
  view.AreaHeight = 600;
  DrawingExtents extents;
  ToolMark mark;
  RecordingCanvas canvas(800, 600);
  canvas.MoveTo(400, 300);
  LiveDrawing live(canvas, view, extents, mark, colours::kBlack);

  live.SetLinePen(colours::kSilver, MoveLineStyle::Dotted);
  live.LineTo({10, 5, 0}, true);
  EXPECT_EQ(canvas.PenPos(), (PixelPoint{420, 290}));
  ASSERT_EQ(canvas.Commands().size(), 2u);
  EXPECT_EQ(canvas.Commands()[0].op, CanvasOp::Line);
  EXPECT_EQ(canvas.Commands()[0].pen.style, PenStyle::Dot);
  EXPECT_EQ(canvas.Commands()[1].op, CanvasOp::Ellipse);  // the mark at the new position
  EXPECT_TRUE(mark.Shown());

  // A line in the background colour is drawn with an invisible pen.
  live.SetLinePen(colours::kBlack, MoveLineStyle::Solid);
  live.LineTo({20, 5, 0}, false);
  EXPECT_EQ(canvas.Commands().back().pen.style, PenStyle::Clear);

  live.TakeInExtents({1, 2, 3});
  EXPECT_EQ(extents.Path().max, (Vec3{1, 2, 3}));
  EXPECT_EQ(extents.Report().min, (Vec3{1, 2, 3}));
  EXPECT_EQ(live.Scale(), 2);
}

}  // namespace
}  // namespace osmet
