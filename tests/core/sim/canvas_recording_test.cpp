/*
 * Checks the two recording canvases. RecordingCanvas keeps each drawing call as a CanvasCommand
 * with the pen in force at that moment. PictureCanvas records the same way but applies the picture
 * pen rule to colours, and it can replay its commands onto another canvas. The second test builds
 * a picture, checks the pen rule in its commands and compares a replay command by command.
 */
#include "sim/canvas_recording.h"

#include <gtest/gtest.h>

#include "options/colours.h"

namespace osmet {
namespace {

TEST(RecordingCanvasTest, LinesMoveThePenAndPolylinesDoNot) {
  RecordingCanvas canvas(100, 50);
  canvas.SetPen({colours::kRed, 1, PenStyle::Dot, PenMode::Copy});
  canvas.MoveTo(1, 2);
  canvas.LineTo(5, 6);
  // LineTo leaves the pen at the line's end.
  EXPECT_EQ(canvas.PenPos(), (PixelPoint{5, 6}));
  const PixelPoint points[] = {{0, 0}, {9, 9}};
  canvas.Polyline(points);
  // The polyline is recorded, but the pen stays at (5, 6).
  EXPECT_EQ(canvas.PenPos(), (PixelPoint{5, 6}));
  // MoveTo and SetPen add no command; only the line and the polyline are kept.
  ASSERT_EQ(canvas.Commands().size(), 2u);
  EXPECT_EQ(canvas.Commands()[0].op, CanvasOp::Line);
  // The line takes the MoveTo point as its start.
  EXPECT_EQ(canvas.Commands()[0].points, (std::vector<PixelPoint>{{1, 2}, {5, 6}}));
  EXPECT_EQ(canvas.Commands()[0].pen.style, PenStyle::Dot);
  EXPECT_EQ(canvas.Width(), 100);
  EXPECT_FALSE(canvas.IsPicture());
}

// A picture keeps the drawing for a printer: replaying it onto another
// canvas gives the same commands.
TEST(PictureCanvasTest, RecordsWithThePicturePenRuleAndReplays) {
  // With the last argument off the picture is in colour, as Monochrome confirms below.
  PictureCanvas picture(640, 480, false);
  EXPECT_TRUE(picture.IsPicture());
  picture.SetPenColour(colours::kWhite);
  picture.MoveTo(0, 0);
  picture.LineTo(10, 0);
  picture.SetPenColour(colours::kBlue);
  picture.Ellipse(0, 0, 4, 4);
  picture.Arc(0, 0, 8, 8, 8, 4, 8, 4);
  picture.SetPixel(3, 3, colours::kWhite);
  picture.Fill(colours::kWhite);
  // The commands hold the line, ellipse, arc, pixel and fill in that order. The white pen of the
  // line is recorded as black.
  EXPECT_EQ(picture.Commands()[0].pen.colour, colours::kBlack);  // white drawn black
  EXPECT_EQ(picture.Commands()[1].pen.colour, colours::kBlue);
  EXPECT_EQ(picture.Commands()[3].pixelColour, colours::kWhite);  // a pixel keeps its colour

  RecordingCanvas printer(640, 480);
  picture.ReplayOnto(printer);
  ASSERT_EQ(printer.Commands().size(), picture.Commands().size());
  // Each command keeps its op, points and pen through the replay.
  for (std::size_t i = 0; i < printer.Commands().size(); ++i) {
    EXPECT_EQ(printer.Commands()[i].op, picture.Commands()[i].op);
    EXPECT_EQ(printer.Commands()[i].points, picture.Commands()[i].points);
    EXPECT_EQ(printer.Commands()[i].pen, picture.Commands()[i].pen);
  }

  PictureCanvas monochrome(640, 480, true);
  EXPECT_TRUE(monochrome.Monochrome());
  EXPECT_FALSE(picture.Monochrome());
  monochrome.SetPenColour(colours::kBlue);
  monochrome.Ellipse(0, 0, 4, 4);
  // In monochrome even a blue pen is recorded as black.
  EXPECT_EQ(monochrome.Commands()[0].pen.colour, colours::kBlack);
}

}  // namespace
}  // namespace osmet
