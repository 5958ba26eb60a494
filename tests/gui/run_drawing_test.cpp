// The drawing of the window after a run: views, fit, zoom, clear, line
// colours, the mouse's zoom box and the run totals' resets.

#include <filesystem>

#include "base/messages.h"
#include "gui/app/command_actions.h"
#include "gui/app/drawing_input.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/tool_bar.h"
#include "run_window_fixture.h"
#include "sim/zoom.h"

namespace osmet {
namespace {

using test::RunWindowTest;

// Z10 rapids at both ends and a cut at Z-5 around a 100 by 50 rectangle, so the first cutting
// colour appears only on the four cut moves that CutPixels counts.
const std::vector<std::string> kSquare = {
    "O0001", "G90G54G00X0Y0Z10.", "G01Z-5.F500", "X100.F1000", "Y50.", "X0", "Y0", "G00Z10.", "M30",
};

// Adds a finished run of kSquare and shortcuts to the drawing panel and a snapshot of its picture.
class RunDrawingTest : public RunWindowTest {
 protected:
  // Starts the window with the optional option changes, rewinds with F9 and runs with F5 to rest.
  // A failing ASSERT here returns from this helper only, and the calling test goes on with the
  // failure recorded.
  void StartAndRun(const std::function<void(OptionsBlock&)>& change = {}) {
    Start(kSquare, change);
    Press(Qt::Key_F9);
    Press(Qt::Key_F5);
    ASSERT_TRUE(RunToRest());
    ASSERT_EQ(Controller().LastEnd(), RunEnd::EndOfProgram);
  }
  DrawingPanel& Panel() { return Window().DrawingState(); }
  // copy() takes a deep copy, so later redraws of the live image leave the snapshot unchanged for
  // the comparisons below.
  QImage Picture() { return Window().Drawing().Image().copy(); }
};

// Fit raises the scale above 1 for this small path, so more cut pixels appear. Each zoom step
// multiplies or divides the scale by 1.5: a fitted 2.0 becomes 3.0, then 2.0, then about 1.33.
TEST_F(RunDrawingTest, FitAndZoomChangeTheScaleAndRedraw) {
  StartAndRun();
  const int atScaleOne = CutPixels();
  ASSERT_TRUE(Window().Invoke("ByougaAutoScale"));
  const Real fitted = Panel().View().Scale;
  EXPECT_GT(fitted, 1);
  EXPECT_GT(CutPixels(), atScaleOne);
  ASSERT_TRUE(Window().Invoke("ByougaZoomUp"));
  EXPECT_EQ(Panel().View().Scale, fitted * 1.5L);
  ASSERT_TRUE(Window().Invoke("ByougaZoomDown"));
  ASSERT_TRUE(Window().Invoke("ByougaZoomDown"));
  // One step up and two down leave the fitted scale divided by 1.5 once. The expectation repeats
  // the same multiply and divides in long double, so the two values compare exactly equal.
  EXPECT_EQ(Panel().View().Scale, fitted * 1.5L / 1.5L / 1.5L);
  EXPECT_GT(CutPixels(), 0);
}

TEST_F(RunDrawingTest, EachViewRedrawsThePathAndOnlyThe3DViewRotates) {
  StartAndRun();
  ASSERT_TRUE(Window().Invoke("ByougaAutoScale"));
  // Snapshot of the fitted XY view, compared with the 3D view and again after the return to XY.
  const QImage xy = Picture();
  // Rotate is enabled only while the view is XYZ.
  EXPECT_FALSE(Window().Commands().IsEnabled("ByougaRotate"));
  ASSERT_TRUE(Window().Invoke("ViewXYZ"));
  EXPECT_EQ(Panel().View().View, ViewKind::XYZ);
  EXPECT_TRUE(Window().Commands().IsEnabled("ByougaRotate"));
  EXPECT_TRUE(Window().Tools().Button("XYZBtn")->isChecked());
  EXPECT_NE(Picture(), xy);
  EXPECT_GT(CutPixels(), 0);
  // ViewLN takes the controller out of milling mode and hides the XY tool button. Events are
  // processed before the button's visibility is read.
  ASSERT_TRUE(Window().Invoke("ViewLN"));
  EXPECT_FALSE(Controller().Fields().MillingMode);
  QApplication::processEvents();
  EXPECT_FALSE(Window().Tools().Button("XYBtn")->isVisible());
  ASSERT_TRUE(Window().Invoke("ViewXY"));
  EXPECT_TRUE(Controller().Fields().MillingMode);
  // Back in XY, the picture must equal the first snapshot pixel for pixel.
  EXPECT_EQ(Picture(), xy);
}

TEST_F(RunDrawingTest, ClearEmptiesTheDrawingAndFitThenFindsNoPath) {
  StartAndRun();
  ASSERT_GT(Panel().Paths().Count(), 1u);
  ASSERT_TRUE(Window().Invoke("ByougaClear"));
  EXPECT_EQ(Panel().Paths().Count(), 0u);
  EXPECT_EQ(CutPixels(), 0);
  // The run's messages are dropped, so the only message left is the one that fit shows for an
  // empty drawing.
  ui_.shown.clear();
  ASSERT_TRUE(Window().Invoke("ByougaAutoScale"));
  ASSERT_EQ(ui_.shown.size(), 1u);
  EXPECT_EQ(ui_.shown[0].text, MessageText(MsgId::NoPathData));
}

TEST_F(RunDrawingTest, AResizeRedrawsThePath) {
  StartAndRun();
  // The live picture draws the work marks before the path, a redraw after
  // it; compare a redraw with the redraw of the resize.
  Panel().Redraw();
  const int before = CutPixels();
  ASSERT_GT(before, 0);
  // Grows the window by 40 by 30 pixels. After the events, the image must match the box's new size
  // and hold exactly as many cut pixels as the explicit redraw.
  Window().resize(Window().width() + 40, Window().height() + 30);
  QApplication::processEvents();
  EXPECT_EQ(Window().Drawing().Image().size(), Window().Drawing().size());
  EXPECT_EQ(CutPixels(), before);
}

// Line colour 3 applies to the run after the clear: the new path leaves no pixels in the first
// cutting colour and more than 100 in Color_Cut3.
TEST_F(RunDrawingTest, TheLineColourItemsColourTheNextRun) {
  StartAndRun();
  ASSERT_TRUE(Window().Invoke("LineColor3"));
  EXPECT_EQ(Panel().LineColourIndex(), 3);
  ASSERT_TRUE(Window().Invoke("ByougaClear"));
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());
  EXPECT_EQ(CutPixels(), 0);
  EXPECT_GT(PixelsOf(Window().Options().Options().Color_Cut3()), 100);
}

// The zoom box takes two left clicks, each a press and a release, at corners 40 pixels apart
// around the centre of the box. The scale must grow more than fivefold.
TEST_F(RunDrawingTest, TheZoomBoxZoomsToTheRectangleOfTwoClicks) {
  StartAndRun();
  const Real before = Panel().View().Scale;
  ASSERT_TRUE(Window().Invoke("ByougaZoomBox"));
  DrawingBox& box = Window().Drawing();
  const QPoint centre(box.width() / 2, box.height() / 2);
  for (const QPoint& corner : {centre - QPoint(20, 20), centre + QPoint(20, 20)}) {
    // The press has LeftButton both as its button and as the held buttons; the matching release
    // holds no buttons.
    QMouseEvent press(QEvent::MouseButtonPress, corner, box.mapToGlobal(corner), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, corner, box.mapToGlobal(corner), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
  }
  EXPECT_GT(Panel().View().Scale, before * 5);
  EXPECT_EQ(Window().DrawingMouse().Interaction().ZoomMode(), kModeArmed);  // ready for the next rectangle
}

// The path store's file lies in the test folder and is gone once resetting window_ destroys the
// window.
TEST_F(RunDrawingTest, ThePathStoreFileGoesWithTheWindow) {
  StartAndRun();
  const std::string file = Panel().Paths().FilePath();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::path(file).parent_path(), std::filesystem::path(dir_.Path()));
  window_.reset();
  EXPECT_FALSE(std::filesystem::exists(file));
}

// totals is a reference, so each check reads the controller's live values. The time reset leaves
// the cutting length as it was.
TEST_F(RunDrawingTest, TheResetsZeroTimesOrLengths) {
  StartAndRun();
  const RunTotals& totals = Controller().State().Totals;
  ASSERT_GT(totals.CuttingLength, 0);
  ASSERT_GT(totals.CuttingTime, 0);
  ASSERT_TRUE(Window().Invoke("ByougaTimeReset"));
  EXPECT_EQ(totals.CuttingTime, 0);
  EXPECT_GT(totals.CuttingLength, 0);
  ASSERT_TRUE(Window().Invoke("ByougaLengthReset"));
  EXPECT_EQ(totals.CuttingLength, 0);
}

// Saves the drawing as a .lpt file, clears it and reopens the file. The record count and the cut
// pixels must match, and after another clear BFileReDraw must draw the same picture again.
TEST_F(RunDrawingTest, ADrawingSavedAsAPlotFileOpensAgainAsTheSamePicture) {
  StartAndRun();
  // The redraw comes first, so `drawn` counts a redrawn picture, which is what opening the file
  // produces.
  Panel().Redraw();
  const int drawn = CutPixels();
  ASSERT_GT(drawn, 0);
  const std::string plot = dir_.File("part.lpt");
  // The fake save chooser answers the next request with this path.
  ui_.saveChoices.push_back(plot);
  ASSERT_TRUE(Window().Invoke("BFileSave"));
  ASSERT_TRUE(std::filesystem::exists(plot));
  const std::uint64_t records = Panel().Paths().Count();

  ASSERT_TRUE(Window().Invoke("ByougaClear"));
  EXPECT_EQ(CutPixels(), 0);
  ui_.openChoices.push_back(plot);
  ASSERT_TRUE(Window().Invoke("BOpen"));
  EXPECT_EQ(Panel().Paths().Count(), records);
  EXPECT_EQ(CutPixels(), drawn);

  ASSERT_TRUE(Window().Invoke("ByougaClear"));
  ASSERT_TRUE(Window().Invoke("BFileReDraw"));
  EXPECT_EQ(CutPixels(), drawn);
}

// No choice is queued here; the test only checks the folder that each chooser request was made
// with.
TEST_F(RunDrawingTest, TheDrawingDataDialogsStartInTheDocumentsFolder) {
  StartAndRun();
  ASSERT_TRUE(Window().Invoke("BFileSave"));
  ASSERT_TRUE(Window().Invoke("BOpen"));
  ASSERT_EQ(ui_.saveRequests.size(), 1u);
  ASSERT_EQ(ui_.openRequests.size(), 1u);
  EXPECT_EQ(ui_.saveRequests[0].folder, dir_.Path());
  EXPECT_EQ(ui_.openRequests[0].folder, dir_.Path());
}

// The file menu's enable states are set when its aboutToShow fires, so every check follows
// openFileMenu.
TEST_F(RunDrawingTest, TheFileMenuEnablesSavingOnlyWithTheToolShownAndReloadingOnlyAnExistingFile) {
  Start(kSquare);
  const auto openFileMenu = [this] { Q_EMIT Window().Commands().Menu("FileMenu")->aboutToShow(); };
  ASSERT_TRUE(Window().Invoke("ByougaClear"));  // forgets the tool mark
  openFileMenu();
  EXPECT_FALSE(Window().Commands().IsEnabled("BFileSave"));
  EXPECT_FALSE(Window().Commands().IsEnabled("BFileReDraw"));

  // After a run, saving is enabled. Reloading becomes enabled only once a plot file has been
  // opened, and only while that file still exists.
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  ASSERT_TRUE(RunToRest());
  openFileMenu();
  ASSERT_TRUE(Window().Commands().IsEnabled("BFileSave"));
  const std::string plot = dir_.File("part.lpt");
  ui_.saveChoices.push_back(plot);
  ASSERT_TRUE(Window().Invoke("BFileSave"));
  ui_.openChoices.push_back(plot);
  ASSERT_TRUE(Window().Invoke("BOpen"));
  openFileMenu();
  EXPECT_TRUE(Window().Commands().IsEnabled("BFileReDraw"));

  // With the opened file deleted, the next opening of the menu disables reloading.
  std::filesystem::remove(plot);
  openFileMenu();
  EXPECT_FALSE(Window().Commands().IsEnabled("BFileReDraw"));
}

// A .dxf name in a folder without the header file writes nothing and shows DxfHeaderMissing.
TEST_F(RunDrawingTest, ADxfNeedsTheHeaderFileOfTheProgramFolder) {
  StartAndRun();
  const std::string dxf = dir_.File("part.dxf");
  ui_.saveChoices.push_back(dxf);
  ASSERT_TRUE(Window().Invoke("BFileSave"));
  EXPECT_FALSE(std::filesystem::exists(dxf));
  ASSERT_FALSE(ui_.shown.empty());
  EXPECT_EQ(ui_.shown.back().text, MessageText(MsgId::DxfHeaderMissing));
}

}  // namespace
}  // namespace osmet
