#include "sim/render_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "options/colours.h"
#include "options/option_defaults.h"
#include "sim/canvas_recording.h"

namespace osmet {
namespace {

ViewState Area(ViewKind kind, Real scale = 1) {
  ViewState view;
  view.View = kind;
  view.Scale = scale;
  view.AreaWidth = 800;
  view.AreaHeight = 600;  // origin (400, 300)
  return view;
}

MarkSetting ShownG54() {
  MarkSetting marks;
  marks.WorkCoordShown = 1;
  return marks;
}

std::vector<const CanvasCommand*> Lines(const RecordingCanvas& canvas) {
  std::vector<const CanvasCommand*> lines;
  for (const CanvasCommand& command : canvas.Commands()) {
    if (command.op == CanvasOp::Line) lines.push_back(&command);
  }
  return lines;
}

// Vertical lines (constant x) and horizontal lines (constant y) of a mesh.
struct MeshLines {
  std::vector<int> vertical;
  std::vector<int> horizontal;
};

MeshLines Classify(const RecordingCanvas& canvas) {
  MeshLines mesh;
  for (const CanvasCommand* line : Lines(canvas)) {
    const PixelPoint a = line->points[0];
    const PixelPoint b = line->points[1];
    if (a.x == b.x) mesh.vertical.push_back(a.x);
    if (a.y == b.y) mesh.horizontal.push_back(a.y);
  }
  return mesh;
}

// With the settings program's defaults (pitch 1 x 1, frame 100 x 100, no
// stock) the XY mesh at scale 1 has 101 lines each way from 50 down to -50,
// the outermost on the frame, plus the four frame edges.
TEST(MeshTest, DefaultMeshHas101LinesEachWay) {
  const OptionsBlock options = SettingsDefaultOptions();
  RecordingCanvas canvas(800, 600);
  DrawMesh(canvas, Area(ViewKind::XY), ShownG54(), options);
  const MeshLines mesh = Classify(canvas);
  ASSERT_EQ(mesh.vertical.size(), 103u);  // 101 grid lines + 2 frame edges
  ASSERT_EQ(mesh.horizontal.size(), 103u);
  EXPECT_EQ(mesh.vertical[0], 450);    // frame edge at X max
  EXPECT_EQ(mesh.vertical[1], 450);    // first grid line, on the frame
  EXPECT_EQ(mesh.vertical[101], 350);  // last grid line, on the frame
  EXPECT_EQ(mesh.vertical[102], 350);  // frame edge at X min
  for (int k = 0; k <= 100; ++k) EXPECT_EQ(mesh.vertical[1 + k], 450 - k);
  for (const CanvasCommand* line : Lines(canvas)) {
    EXPECT_EQ(line->pen.colour, options.Color_PlaneMesh());
    EXPECT_EQ(line->pen.width, 1);
  }
}

// Below a scale of 1 no line lies beyond the grid minimum, and the count
// stays 101 each way.
TEST(MeshTest, GridEndIsInclusiveWithoutExtraLinesAtSmallScales) {
  const OptionsBlock options = SettingsDefaultOptions();
  for (const Real scale : {0.5L, 0.3L, 0.1L, 3.0L}) {
    RecordingCanvas canvas(800, 600);
    DrawMesh(canvas, Area(ViewKind::XY, scale), ShownG54(), options);
    const MeshLines mesh = Classify(canvas);
    EXPECT_EQ(mesh.vertical.size(), 103u) << static_cast<double>(scale);
    EXPECT_EQ(mesh.horizontal.size(), 103u) << static_cast<double>(scale);
    const auto [low, high] = std::minmax_element(mesh.vertical.begin(), mesh.vertical.end());
    EXPECT_EQ(*high - 400, 400 - *low);
  }
}

TEST(MeshTest, PitchAtOrBelowZeroDrawsTheFrameOnly) {
  for (const Real pitch : {0.0L, -1.0L, std::numeric_limits<Real>::quiet_NaN()}) {
    OptionsBlock options = SettingsDefaultOptions();
    options.SetMeshPitch1(pitch);
    options.SetMeshPitch2(pitch);
    RecordingCanvas canvas(800, 600);
    DrawMesh(canvas, Area(ViewKind::XY), ShownG54(), options);
    EXPECT_EQ(Lines(canvas).size(), 4u) << static_cast<double>(pitch);
  }
}

TEST(MeshTest, FrameFollowsTheStockAndLinesStayInsideIt) {
  OptionsBlock options = SettingsDefaultOptions();
  options.SetMeshPitch1(10);
  options.SetMeshPitch2(10);
  MarkSetting marks = ShownG54();
  marks.StockDefined = true;
  marks.StockBox = {55, 25, 0, 12, -25, -20};  // X 12..55, Y -25..25
  RecordingCanvas canvas(800, 600);
  DrawMesh(canvas, Area(ViewKind::XY), marks, options);
  const MeshLines mesh = Classify(canvas);
  // Vertical: frame 455 and 412; grid 50, 40, 30, 20 (0 and 10 lie outside).
  EXPECT_EQ(mesh.vertical, (std::vector<int>{455, 450, 440, 430, 420, 412}));
  // Horizontal: frame y 25 and -25; grid 20 .. -20.
  EXPECT_EQ(mesh.horizontal, (std::vector<int>{275, 280, 290, 300, 310, 320, 325}));
}

TEST(MeshTest, NothingBeforeAWorkSystemIsShownNorInTheLatheView) {
  const OptionsBlock options = SettingsDefaultOptions();
  for (const std::int32_t shown : {-1, -2}) {
    MarkSetting marks;
    marks.WorkCoordShown = shown;
    RecordingCanvas canvas(800, 600);
    DrawMesh(canvas, Area(ViewKind::XY), marks, options);
    DrawStock(canvas, Area(ViewKind::XY), marks, colours::kTeal);
    DrawWorkOrigin(canvas, Area(ViewKind::XY), marks, colours::kWhite);
    EXPECT_TRUE(canvas.Commands().empty());
  }
  RecordingCanvas lathe(800, 600);
  DrawMesh(lathe, Area(ViewKind::Lathe), ShownG54(), options);
  DrawStock(lathe, Area(ViewKind::Lathe), ShownG54(), colours::kTeal);
  EXPECT_TRUE(lathe.Commands().empty());
}

TEST(StockTest, FourClosedFacesOfTheStockBox) {
  MarkSetting marks = ShownG54();
  marks.WorkOrigin = {100, 0, 0};
  marks.StockBox = {20, 10, 0, -20, -10, -5};
  RecordingCanvas canvas(800, 600);
  canvas.MoveTo(7, 8);
  DrawStock(canvas, Area(ViewKind::XY), marks, colours::kTeal);
  ASSERT_EQ(canvas.Commands().size(), 4u);
  const CanvasCommand& top = canvas.Commands()[0];
  EXPECT_EQ(top.op, CanvasOp::Polyline);
  EXPECT_EQ(top.pen.width, 2);
  EXPECT_EQ(top.pen.colour, colours::kTeal);
  EXPECT_EQ(top.points, (std::vector<PixelPoint>{{520, 290}, {520, 310}, {480, 310}, {480, 290}, {520, 290}}));
  EXPECT_EQ(canvas.PenPos(), (PixelPoint{7, 8}));
  EXPECT_EQ(canvas.Pen(), CanvasPen{});
}

// Once per run: stock outline, mesh, work origin, in that order.
TEST(MarksOfRunTest, StockThenMeshThenWorkOrigin) {
  OptionsBlock options = SettingsDefaultOptions();
  options.SetColor_WorkBox(colours::kYellow);
  MarkSetting marks = ShownG54();
  marks.StockDefined = true;
  marks.StockBox = {10, 10, 0, -10, -10, -5};
  RecordingCanvas canvas(800, 600);
  DrawMarksOfRun(canvas, Area(ViewKind::XY), marks, options);
  std::vector<Colour> order;
  for (const CanvasCommand& command : canvas.Commands()) {
    if (command.op == CanvasOp::Pixel) continue;
    if (order.empty() || order.back() != command.pen.colour) order.push_back(command.pen.colour);
  }
  EXPECT_EQ(order, (std::vector<Colour>{colours::kYellow, options.Color_PlaneMesh(), options.Color_WorkPoint()}));
}

struct AxesCase {
  ViewKind view;
  std::vector<PixelPoint> armEnds;  // in the order X, Y, Z of the arms shown
};

// The indicator sits at (32, H - 32); each arm is 24 units long.
TEST(AxesTest, EachViewShowsItsArms) {
  const AxesCase cases[] = {
      {ViewKind::XY, {{56, 568}, {32, 544}}},
      {ViewKind::YZ, {{56, 568}, {32, 544}}},
      {ViewKind::XZ, {{56, 568}, {32, 544}}},
      {ViewKind::Lathe, {{32, 544}, {56, 568}}},  // X upward, Z to the right
      {ViewKind::XYZ, {{53, 574}, {44, 558}, {32, 547}}},
  };
  for (const AxesCase& c : cases) {
    RecordingCanvas canvas(800, 600);
    DrawAxes(canvas, Area(c.view), colours::kRed);
    std::vector<PixelPoint> ends;
    for (const CanvasCommand* line : Lines(canvas)) {
      if (line->points[0] == PixelPoint{32, 568}) ends.push_back(line->points[1]);
    }
    EXPECT_EQ(ends, c.armEnds) << static_cast<int>(c.view);
  }
}

TEST(AxesTest, StrokesEndWithTheirLastPixelSet) {
  RecordingCanvas canvas(800, 600);
  DrawAxes(canvas, Area(ViewKind::XY), colours::kRed);
  std::set<std::pair<int, int>> pixels;
  for (const CanvasCommand& command : canvas.Commands()) {
    if (command.op == CanvasOp::Pixel) {
      EXPECT_EQ(command.pixelColour, colours::kRed);
      pixels.insert({command.points[0].x, command.points[0].y});
    }
  }
  // The X arm's end and the end of the X glyph's strokes around (64, 568).
  EXPECT_TRUE(pixels.count({56, 568}));
  EXPECT_TRUE(pixels.count({67, 571}));
  EXPECT_TRUE(pixels.count({67, 565}));
}

TEST(WorkOriginTest, PictureSizesFollowThePrintFactor) {
  MarkSetting marks = ShownG54();
  marks.PrintFactor = 3;
  PictureCanvas picture(800, 600, false);
  DrawWorkOrigin(picture, Area(ViewKind::XY), marks, colours::kWhite);
  const auto lines = Lines(picture);
  ASSERT_FALSE(lines.empty());
  // Width round(2f) = 6, arm 24 x round(f) = 72, white drawn black.
  EXPECT_EQ(lines[0]->pen.width, 6);
  EXPECT_EQ(lines[0]->points[1], (PixelPoint{472, 300}));
  EXPECT_EQ(lines[0]->pen.colour, colours::kBlack);
  // Single pixels keep the work point colour.
  for (const CanvasCommand& command : picture.Commands()) {
    if (command.op == CanvasOp::Pixel) {
      EXPECT_EQ(command.pixelColour, colours::kWhite);
    }
  }

  RecordingCanvas screen(800, 600);
  DrawWorkOrigin(screen, Area(ViewKind::XY), marks, colours::kWhite);
  EXPECT_EQ(Lines(screen)[0]->pen.width, 2);
  EXPECT_EQ(Lines(screen)[0]->points[1], (PixelPoint{424, 300}));
}

TEST(WorkOriginTest, MarkSitsAtTheWorkOffsetEntry) {
  PersistentStore offsets;
  offsets.SetWorkOffsetValue(2, 0, -50);
  offsets.SetWorkOffsetValue(2, 1, 20);
  RunFields fields;
  fields.WorkCoordShown = 2;
  MachineState state;
  state.G92Shift = {5, 0, 0};
  const MarkSetting marks = MarkSettingOf(fields, state, offsets);
  EXPECT_EQ(marks.WorkOrigin, (Vec3{-50, 20, 0}));
  // -50 - 5 = -55 across, 20 up.
  EXPECT_EQ(WorkOriginPixel(Area(ViewKind::XY), marks), (PixelPoint{345, 280}));
}

}  // namespace
}  // namespace osmet
