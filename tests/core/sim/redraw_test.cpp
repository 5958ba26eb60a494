#include "sim/redraw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing_scene_fixture.h"
#include "sim/render_print.h"
#include "support/fake_ui.h"

namespace osmet::test {
namespace {

using RedrawTest = DrawingSceneTest;

std::vector<PixelPoint> Points(std::initializer_list<PixelPoint> points) { return points; }

// A rapid drawn in the cutting colour is still dotted: the polyline breaks
// on a change of style as well as of colour.
TEST_F(RedrawTest, PolylinesBreakOnColourAndOnStyle) {
  Cut({10, 0, 0});
  Cut({20, 0, 0});
  Straight(path_kind::kRapid, {30, 0, 0}, kCut);
  Cut({40, 0, 0});
  Rapid({50, 0, 0});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  const ReplayOutcome outcome = Redraw(canvas, scene);
  EXPECT_TRUE(outcome.Completed);
  EXPECT_FALSE(outcome.Warning);

  const auto polylines = Of(canvas, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 4u);
  EXPECT_EQ(polylines[0]->points, Points({{400, 300}, {410, 300}, {420, 300}}));
  EXPECT_EQ(polylines[0]->pen.style, PenStyle::Solid);
  EXPECT_EQ(polylines[1]->points, Points({{420, 300}, {430, 300}}));
  EXPECT_EQ(polylines[1]->pen.style, PenStyle::Dot);
  EXPECT_EQ(polylines[1]->pen.colour, kCut);
  EXPECT_EQ(polylines[2]->points, Points({{430, 300}, {440, 300}}));
  EXPECT_EQ(polylines[2]->pen.style, PenStyle::Solid);
  EXPECT_EQ(polylines[3]->pen.colour, kRapid);
  EXPECT_EQ(polylines[3]->pen.style, PenStyle::Dot);
  for (const CanvasCommand* polyline : polylines) {
    EXPECT_EQ(polyline->pen.width, 1);
    EXPECT_EQ(polyline->pen.mode, PenMode::Copy);
  }
}

TEST_F(RedrawTest, LinesInTheBackgroundColourAreInvisibleAndBlackIsNotDrawn) {
  options.SetColor_BackGround(colours::kWhite);
  Straight(path_kind::kCut, {10, 0, 0}, colours::kWhite);  // invisible
  Straight(path_kind::kCut, {20, 0, 0}, colours::kBlack);  // not drawn
  Cut({30, 0, 0});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  Redraw(canvas, scene);
  const auto polylines = Of(canvas, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0]->points, Points({{420, 300}, {430, 300}}));
}

// The "draw nothing" test looks at the record's own colour, so the
// monochrome picture, where every pen is black, still shows the path.
TEST_F(RedrawTest, PrintPicturesFollowThePicturePenRule) {
  Cut({10, 0, 0});
  Straight(path_kind::kCut, {20, 0, 0}, colours::kWhite);
  Straight(path_kind::kCut, {30, 0, 0}, colours::kBlack);
  const PrintPictures pictures = RenderPrintPictures(Scene(), 800, 600);

  const auto mono = Of(pictures.Monochrome, CanvasOp::Polyline);
  ASSERT_EQ(mono.size(), 2u);
  for (const CanvasCommand* polyline : mono) EXPECT_EQ(polyline->pen.colour, colours::kBlack);

  const auto colour = Of(pictures.InColour, CanvasOp::Polyline);
  ASSERT_EQ(colour.size(), 2u);
  EXPECT_EQ(colour[0]->pen.colour, kCut);
  EXPECT_EQ(colour[1]->pen.colour, colours::kBlack);  // the white line
  EXPECT_TRUE(Of(pictures.InColour, CanvasOp::Fill).empty());
  EXPECT_FALSE(pictures.Warning);
}

// 20,000 moves: the first 16,382 went to the file during the run, the rest
// are in the buffer; the redraw replays all of them in order, in polylines
// of at most 8,191 points.
TEST_F(RedrawTest, ReplaysAStoreLargerThanItsBufferInOrder) {
  constexpr int kMoves = 20000;
  std::vector<PixelPoint> expected{{400, 300}};
  for (int i = 1; i <= kMoves; ++i) {
    const int x = i % 600 - 300;
    const int y = (i / 600) % 2 == 0 ? 100 : -100;
    Cut({static_cast<Real>(x), static_cast<Real>(y), 0});
    expected.push_back({400 + x, 300 - y});
  }
  ASSERT_EQ(store.FileRecordCount(), 16382u);
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  ASSERT_TRUE(Redraw(canvas, scene).Completed);

  std::vector<PixelPoint> drawn;
  for (const CanvasCommand* polyline : Of(canvas, CanvasOp::Polyline)) {
    EXPECT_LE(polyline->points.size(), 8191u);
    ASSERT_TRUE(drawn.empty() || drawn.back() == polyline->points.front());
    drawn.insert(drawn.end(), polyline->points.begin() + (drawn.empty() ? 0 : 1), polyline->points.end());
  }
  EXPECT_EQ(drawn, expected);
}

TEST_F(RedrawTest, AfterClearANewRunIsRedrawnFromWhereTheDrawingWasCleared) {
  Cut({10, 0, 0});
  extents.UpdateExtents({10, 0, 0});
  PathRecord current;
  current.Kind = path_kind::kCut;
  current.X = 50;
  current.Y = 50;
  current.Colour = kCut;
  RecordingCanvas cleared(800, 600);
  DrawingScene scene = Scene();
  ClearDrawing(cleared, scene, current);
  EXPECT_EQ(store.Count(), 0u);
  EXPECT_TRUE(extents.AxisEmpty(0));
  EXPECT_FALSE(mark.Shown());
  ASSERT_FALSE(cleared.Commands().empty());
  EXPECT_EQ(cleared.Commands().front().op, CanvasOp::Fill);

  Cut({60, 50, 0});
  RecordingCanvas canvas(800, 600);
  Redraw(canvas, scene);
  const auto polylines = Of(canvas, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0]->points, Points({{450, 250}, {460, 250}}));
}

// An arc record without a radius stops the replay; the warning comes back
// once, as a value, and no tool mark is drawn.
TEST_F(RedrawTest, ArcWithoutRadiusStopsTheReplayAndIsReportedOnce) {
  Cut({10, 0, 0});
  Arc(path_kind::kArcCw, path_plane::kXY, {20, 0, 0}, {0, 0, 0});
  Cut({30, 0, 0});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  const ReplayOutcome outcome = Redraw(canvas, scene);
  EXPECT_FALSE(outcome.Completed);
  EXPECT_EQ(outcome.Warning, MsgId::NoArcRadiusData);
  const auto polylines = Of(canvas, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0]->points, Points({{400, 300}, {410, 300}}));
  EXPECT_TRUE(Of(canvas, CanvasOp::Ellipse).empty());
  EXPECT_FALSE(mark.Shown());

  FakeUi ui;
  ReportReplayWarning(ui, outcome);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].kind, MessageKind::Warning);
  EXPECT_EQ(ui.shown[0].text, MessageText(MsgId::NoArcRadiusData));
}

TEST_F(RedrawTest, CompletedReplayEndsWithTheToolMarkAtTheLastPoint) {
  Cut({10, 0, 0});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  Redraw(canvas, scene);
  const auto ellipses = Of(canvas, CanvasOp::Ellipse);
  ASSERT_EQ(ellipses.size(), 1u);
  EXPECT_EQ(ellipses[0]->points, Points({{408, 298}, {412, 302}}));
  EXPECT_EQ(ellipses[0]->pen.mode, PenMode::Xor);
  EXPECT_TRUE(mark.Shown());
  EXPECT_EQ(canvas.PenPos(), (PixelPoint{410, 300}));
}

// Semicircle G03 from (10, 0) to (-10, 0) about the origin at scale 10:
// every vertex lies on the circle of 100 pixels, the last one exactly on
// the end point.
TEST_F(RedrawTest, ArcsAreTessellatedOnTheirCircleEndingOnTheEndPoint) {
  view.Scale = 10;
  origin.X = 10;
  Arc(path_kind::kArcCcw, path_plane::kXY, {-10, 0, 0}, {-10, 0, 0});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  ASSERT_TRUE(Redraw(canvas, scene).Completed);
  const auto polylines = Of(canvas, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  const std::vector<PixelPoint>& p = polylines[0]->points;
  ASSERT_GT(p.size(), 10u);
  EXPECT_EQ(p.front(), (PixelPoint{500, 300}));
  EXPECT_EQ(p.back(), (PixelPoint{300, 300}));
  for (const PixelPoint point : p) {
    EXPECT_NEAR(std::hypot(point.x - 400, point.y - 300), 100, 1.5);
    EXPECT_LE(point.y, 300);  // counter-clockwise through the upper half
  }
}

// In the lathe view an arc is replayed in the ZX plane whatever plane the
// record names, with X as a radius.
TEST_F(RedrawTest, LatheViewReplaysArcsInTheZXPlane) {
  view.View = ViewKind::Lathe;
  view.Scale = 10;
  origin.X = 20;  // radius 10
  origin.Z = 10;
  // Centre offsets I -10 (radius value) and K -10: the centre is the axis
  // origin, the radius sqrt(200).
  Arc(path_kind::kArcCw, path_plane::kXY, {20, 0, -10}, {-10, 0, -10});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  ASSERT_TRUE(Redraw(canvas, scene).Completed);
  const auto polylines = Of(canvas, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  for (const PixelPoint point : polylines[0]->points) {
    EXPECT_NEAR(std::hypot(point.x - 400, point.y - 300), 141.42, 1.5);
  }
  EXPECT_EQ(polylines[0]->points.back(), (PixelPoint{300, 200}));
}

// With "描画最適化" an arc far outside the area is not tessellated: an
// invisible segment takes its place and the next segment starts at its end.
TEST_F(RedrawTest, DrawTunedSkipsArcsWhollyOutsideTheArea) {
  Cut({4990, 0, 0});
  Arc(path_kind::kArcCcw, path_plane::kXY, {5010, 0, 0}, {10, 0, 0});
  Cut({0, 10, 0});
  for (const bool tuned : {true, false}) {
    drawTuned = tuned;
    RecordingCanvas canvas(800, 600);
    DrawingScene scene = Scene();
    ASSERT_TRUE(Redraw(canvas, scene).Completed);
    const auto polylines = Of(canvas, CanvasOp::Polyline);
    if (tuned) {
      ASSERT_EQ(polylines.size(), 2u);
      EXPECT_EQ(polylines[0]->points, Points({{400, 300}, {5390, 300}}));
      EXPECT_EQ(polylines[1]->points, Points({{5410, 300}, {400, 290}}));
    } else {
      ASSERT_EQ(polylines.size(), 1u);
      EXPECT_GT(polylines[0]->points.size(), 10u);
    }
  }
}

// The visibility test never drops an arc that shows: a G19 arc seen
// edge-on in the XY view runs vertically into the area although its centre
// is outside it.
TEST_F(RedrawTest, DrawTunedKeepsArcsThatReachIntoTheArea) {
  drawTuned = true;
  Cut({0, 290, 0});
  Arc(path_kind::kArcCw, path_plane::kYZ, {0, 490, 0}, {0, 100, 0});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  ASSERT_TRUE(Redraw(canvas, scene).Completed);
  const auto polylines = Of(canvas, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_GT(polylines[0]->points.size(), 10u);
  EXPECT_EQ(polylines[0]->points.back(), (PixelPoint{400, -190}));
}

TEST_F(RedrawTest, ToolCirclesFollowTheViewWhenShowDrillIsSet) {
  const struct {
    ViewKind view;
    bool showDrill;
    std::vector<PixelPoint> arc;
  } cases[] = {
      {ViewKind::XY, true, {{410, 290}, {430, 310}, {430, 300}, {430, 300}}},
      {ViewKind::XZ, true, {{410, 299}, {430, 301}, {430, 300}, {430, 300}}},
      {ViewKind::XY, false, {}},
  };
  view.Scale = 2;
  Cut({10, 0, 0});
  PathRecord circle;
  circle.Kind = path_kind::kToolCircle;
  circle.X = 10;
  circle.I = circle.J = circle.K = 5;
  circle.Colour = kCut;
  store.Append(circle);
  for (const auto& c : cases) {
    view.View = c.view;
    options.SetShowDrill(c.showDrill);
    RecordingCanvas canvas(800, 600);
    DrawingScene scene = Scene();
    Redraw(canvas, scene);
    const auto arcs = Of(canvas, CanvasOp::Arc);
    if (c.arc.empty()) {
      EXPECT_TRUE(arcs.empty());
      continue;
    }
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->points, c.arc) << static_cast<int>(c.view);
    EXPECT_EQ(arcs[0]->pen.colour, kCut);
  }
}

TEST_F(RedrawTest, PictureIsBackgroundMarksUnderThePathThenAxesAndWorkOrigin) {
  options.SetShowMesh(true);
  options.SetShowAxis(true);
  options.SetShowWorkPoint(true);
  marks.WorkCoordShown = 1;
  Cut({10, 0, 0});
  RecordingCanvas canvas(800, 600);
  DrawingScene scene = Scene();
  Redraw(canvas, scene);
  const auto& commands = canvas.Commands();
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.front().op, CanvasOp::Fill);
  EXPECT_EQ(commands.front().pixelColour, kBackground);
  std::size_t firstPath = 0;
  std::size_t lastMesh = 0;
  std::size_t firstAxis = commands.size();
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const Colour colour = commands[i].pen.colour;
    if (commands[i].op == CanvasOp::Polyline && colour == kCut && firstPath == 0) firstPath = i;
    if (commands[i].op == CanvasOp::Line && colour == options.Color_PlaneMesh()) lastMesh = i;
    if (commands[i].op == CanvasOp::Line && colour == options.Color_Axis() && firstAxis == commands.size())
      firstAxis = i;
  }
  EXPECT_GT(lastMesh, 0u);
  EXPECT_LT(lastMesh, firstPath);
  EXPECT_LT(firstPath, firstAxis);
  EXPECT_LT(firstAxis, commands.size());
}

TEST_F(RedrawTest, RenderToScalesToThePictureAndKeepsTheView) {
  Cut({30, 0, 0});
  PictureCanvas picture(1600, 1200, false);
  const ViewState before = view;
  ASSERT_TRUE(RenderTo(picture, Scene()).Completed);
  // Factor 1600 x min(2, 2) / 1200 = 8/3: 30 units become 80 pixels.
  const auto polylines = Of(picture, CanvasOp::Polyline);
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(polylines[0]->points, Points({{800, 600}, {880, 600}}));
  EXPECT_EQ(view.Scale, before.Scale);
  EXPECT_EQ(view.AreaWidth, before.AreaWidth);
  EXPECT_TRUE(Of(picture, CanvasOp::Ellipse).empty());  // no tool mark
  EXPECT_FALSE(mark.Shown());
}

}  // namespace
}  // namespace osmet::test
