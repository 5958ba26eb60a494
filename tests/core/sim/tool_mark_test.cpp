/*
 * Tests ToolMark, a small marker drawn at the canvas's current pen position, against a
 * RecordingCanvas that logs every drawing command. Drawing or erasing the mark emits the same
 * exclusive-or ellipse, so a second pass restores the picture, and Shown reports whether the mark
 * is on the canvas now. LineWithMark erases a shown mark, draws the line with the canvas's own
 * pen, then redraws the mark at the line's end when asked. Forget clears the shown state without
 * drawing, so the next call does not erase a mark that is no longer in the picture.
 */
#include "sim/tool_mark.h"

#include <gtest/gtest.h>

#include "sim/canvas_recording.h"

namespace osmet {
namespace {

constexpr Colour kBackground = 0x00102030;
constexpr Colour kMarkColour = 0x00FFFFFF;  // background OR white
constexpr Colour kLineColour = 0x000000FF;

class ToolMarkTest : public ::testing::Test {
 protected:
  // Each test starts with a dotted copy-mode pen in kLineColour at (10, 20), so every expected
  // position and pen below is known in advance.
  ToolMarkTest() {
    canvas_.SetPen({kLineColour, 1, PenStyle::Dot, PenMode::Copy});
    canvas_.MoveTo(10, 20);
  }

  // A mark at (x, y) is an ellipse whose bounding points lie two pixels to each side of the pen
  // position, drawn with a solid exclusive-or pen in kMarkColour.
  void ExpectMarkAt(const CanvasCommand& command, int x, int y) {
    EXPECT_EQ(command.op, CanvasOp::Ellipse);
    EXPECT_EQ(command.points, (std::vector<PixelPoint>{{x - 2, y - 2}, {x + 2, y + 2}}));
    EXPECT_EQ(command.pen.colour, kMarkColour);
    EXPECT_EQ(command.pen.mode, PenMode::Xor);
    EXPECT_EQ(command.pen.style, PenStyle::Solid);
    // A clear brush leaves the inside of the ellipse untouched, so only the outline is inverted.
    EXPECT_EQ(command.brush.style, BrushStyle::Clear);
  }

  // A 100 by 100 pixel canvas, large enough for every point used here.
  RecordingCanvas canvas_{100, 100};
  ToolMark mark_;
};

TEST_F(ToolMarkTest, IsDrawnInExclusiveOrAndKeepsThePen) {
  EXPECT_FALSE(mark_.Shown());
  mark_.Draw(canvas_, kBackground);
  ASSERT_EQ(canvas_.Commands().size(), 1u);
  ExpectMarkAt(canvas_.Commands()[0], 10, 20);
  EXPECT_TRUE(mark_.Shown());
  // The mark sets its own pen only for the ellipse; the dotted copy pen and the solid brush are
  // back afterwards, so later lines keep the caller's style.
  EXPECT_EQ(canvas_.Pen(), (CanvasPen{kLineColour, 1, PenStyle::Dot, PenMode::Copy}));
  EXPECT_EQ(canvas_.Brush().style, BrushStyle::Solid);
}

TEST_F(ToolMarkTest, ALineWithTheMarkCarriesItAlong) {
  mark_.Draw(canvas_, kBackground);
  mark_.LineWithMark(canvas_, 30, 40, true, kBackground);
  const auto& commands = canvas_.Commands();
  // The first Draw, then the erase at the old place, the line, and the mark at the line's end:
  // four commands.
  ASSERT_EQ(commands.size(), 4u);
  ExpectMarkAt(commands[1], 10, 20);  // erased where it was
  EXPECT_EQ(commands[2].op, CanvasOp::Line);
  EXPECT_EQ(commands[2].points, (std::vector<PixelPoint>{{10, 20}, {30, 40}}));
  EXPECT_EQ(commands[2].pen.colour, kLineColour);
  EXPECT_EQ(commands[2].pen.mode, PenMode::Copy);
  ExpectMarkAt(commands[3], 30, 40);  // drawn where the pen is
  EXPECT_TRUE(mark_.Shown());
}

TEST_F(ToolMarkTest, ALineWithoutTheMarkLeavesIt) {
  mark_.LineWithMark(canvas_, 30, 40, false, kBackground);
  // No mark is shown and none is wanted, so only the line is recorded.
  ASSERT_EQ(canvas_.Commands().size(), 1u);
  EXPECT_EQ(canvas_.Commands()[0].op, CanvasOp::Line);
  EXPECT_FALSE(mark_.Shown());
}

TEST_F(ToolMarkTest, EraseOnlyWhenShown) {
  mark_.Erase(canvas_, kBackground);
  // With no mark shown, Erase draws nothing, since an exclusive-or pass would put a mark back.
  EXPECT_TRUE(canvas_.Commands().empty());
  mark_.Draw(canvas_, kBackground);
  mark_.Erase(canvas_, kBackground);
  // Draw and Erase give one ellipse each.
  EXPECT_EQ(canvas_.Commands().size(), 2u);
  EXPECT_FALSE(mark_.Shown());
  // After an erase, a line with the mark does not erase it a second time.
  mark_.LineWithMark(canvas_, 50, 50, true, kBackground);
  // Only the line and the new mark are added: 2 + 2 = 4.
  EXPECT_EQ(canvas_.Commands().size(), 4u);
}

TEST_F(ToolMarkTest, ALineInTheBackgroundColourIsInvisible) {
  canvas_.SetPenColour(kBackground);
  mark_.LineWithMark(canvas_, 30, 40, false, kBackground);
  // A line in the background colour is recorded with a clear pen style, so it leaves no trace.
  EXPECT_EQ(canvas_.Commands().at(0).pen.style, PenStyle::Clear);
}

TEST_F(ToolMarkTest, ForgetMeansTheMarkIsGoneWithThePicture) {
  mark_.Draw(canvas_, kBackground);
  mark_.Forget();
  mark_.LineWithMark(canvas_, 30, 40, true, kBackground);
  // Draw, line, mark: three commands, with no erase between the first two.
  ASSERT_EQ(canvas_.Commands().size(), 3u);  // no erase at the old place
  EXPECT_EQ(canvas_.Commands()[1].op, CanvasOp::Line);
}

}  // namespace
}  // namespace osmet
