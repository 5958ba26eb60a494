// The drawing's interaction in the window: the ruler and its properties, the
// coordinate window, mouse-less mode by keys, and the window-level rules for
// the wheel and the editor panel's width.

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include "gui/app/command_actions.h"
#include "gui/app/coordinate_window.h"
#include "gui/app/drawing_input.h"
#include "gui/app/drawing_panel.h"
#include "gui/app/editor_gate.h"
#include "gui/app/ruler_dialog.h"
#include "gui/run_window_fixture.h"

namespace osmet {
namespace {

using test::RunWindowTest;

// A short program: a rapid move to the origin, a feed along X to 100, and its end.
const std::vector<std::string> kProgram = {"O0001", "G90G00X0Y0", "G01X100.F1000", "M30"};

// Adds accessors for the drawing box, its mouse interaction, the view and the two tool windows,
// and helpers that send mouse and wheel events straight to a widget.
class DrawingInteractionTest : public RunWindowTest {
 protected:
  DrawingBox& Box() { return Window().Drawing(); }
  const DrawingInteraction& Interaction() { return Window().DrawingMouse().Interaction(); }
  const ViewState& View() { return Window().DrawingState().View(); }
  // The pixel of the view's origin, where the drawing's (0, 0) is shown.
  PixelPoint Centre() { return {View().OriginX(), View().OriginY()}; }
  // findChild gives nullptr until the window has been created.
  RulerDialog* Ruler() { return Window().findChild<RulerDialog*>(); }
  CoordinateWindow* Coordinates() { return Window().findChild<CoordinateWindow*>(); }

  void SendMouse(QEvent::Type type, PixelPoint at, Qt::MouseButton button = Qt::NoButton) {
    const QPointF local(at.x, at.y);
    // A press or move holds the given button; a release reports no button held, as Qt does after
    // the button has come up.
    QMouseEvent event(type, local, Box().mapToGlobal(local), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(&Box(), &event);
  }
  void MoveMouse(PixelPoint at) { SendMouse(QEvent::MouseMove, at); }
  // A vertical wheel turn at the widget's middle; a delta of 120 is one notch in Qt.
  void Wheel(QWidget* over, int turned) {
    const QPointF at(over->width() / 2, over->height() / 2);
    QWheelEvent event(at, over->mapToGlobal(at), {}, {0, turned}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(over, &event);
  }
  // Emits aboutToShow without opening the menu, so the window does what it does before the Option
  // menu opens.
  void OpenOptionMenu() { Q_EMIT Window().Commands().Menu("OptionMenu")->aboutToShow(); }
};

TEST_F(DrawingInteractionTest, TheRulerShowsItsPropertiesAndEnablesTheirItem) {
  Start(kProgram);
  CommandActions& commands = Window().Commands();
  // The ruler's properties item stays disabled until the ruler is on.
  EXPECT_FALSE(commands.IsEnabled("MejerProp"));

  ASSERT_TRUE(Window().Invoke("Mejer"));
  EXPECT_TRUE(commands.IsChecked("Mejer"));
  // Turning the ruler on checks its item, sets ruler state 1 and shows its dialog.
  EXPECT_EQ(Interaction().RulerState(), 1);
  ASSERT_NE(Ruler(), nullptr);
  EXPECT_TRUE(Ruler()->isVisible());
  EXPECT_EQ(Ruler()->windowTitle(), QString::fromUtf8("物差しのﾌﾟﾛﾊﾟﾃｨ"));
  // At the main window's right edge, 6 pixels in, 16 below the drawing panel's top.
  EXPECT_EQ(Ruler()->frameGeometry().right(), Window().frameGeometry().right() - 6);
  EXPECT_EQ(Ruler()->frameGeometry().top(), Box().parentWidget()->mapToGlobal(QPoint(0, 0)).y() + 16);
  EXPECT_TRUE(commands.IsEnabled("MejerProp"));

  // Once the dialog is hidden, the properties item shows it again.
  Ruler()->hide();
  OpenOptionMenu();
  ASSERT_TRUE(Window().Invoke("MejerProp"));
  EXPECT_TRUE(Ruler()->isVisible());

  // A second Mejer turns the ruler off, hides the dialog and disables the properties item, so
  // invoking it then fails.
  ASSERT_TRUE(Window().Invoke("Mejer"));
  EXPECT_FALSE(commands.IsChecked("Mejer"));
  EXPECT_FALSE(Ruler()->isVisible());
  EXPECT_FALSE(commands.IsEnabled("MejerProp"));
  OpenOptionMenu();
  EXPECT_FALSE(Window().Invoke("MejerProp"));
}

TEST_F(DrawingInteractionTest, ApplyDrawsTheRulerAgainWithTheNewVector) {
  Start(kProgram);
  ASSERT_TRUE(Window().Invoke("Mejer"));
  const PixelPoint at{Centre().x + 7, Centre().y - 3};
  MoveMouse(at);
  ASSERT_TRUE(Box().ShownOverlay().ruler.has_value());
  // The ruler is drawn from the mouse position.
  EXPECT_EQ(*Box().ShownOverlay().ruler, (PixelSegment{at, at}));  // no vector yet

  auto* x = Ruler()->findChild<QLineEdit*>("X_Vec");
  auto* y = Ruler()->findChild<QLineEdit*>("Y_Vec");
  ASSERT_NE(x, nullptr);
  ASSERT_NE(y, nullptr);
  x->setText("40");
  y->setText("-");  // not a number yet: read as 0
  Ruler()->findChild<QPushButton*>("OkBtn")->click();
  // At scale 1 a vector of 40 units is 40 pixels to the right; the fields are then rewritten with
  // three decimals.
  EXPECT_EQ(*Box().ShownOverlay().ruler, (PixelSegment{{at.x + 40, at.y}, at}));
  EXPECT_EQ(x->text(), "40.000");
  EXPECT_EQ(y->text(), "0.000");

  // A click on "双方向" applies by itself: half the vector each way.
  Ruler()->findChild<QCheckBox*>("Dual")->click();
  // Dual splits the 40 pixels into 20 on each side of the mouse.
  EXPECT_EQ(*Box().ShownOverlay().ruler, (PixelSegment{{at.x + 20, at.y}, {at.x - 20, at.y}}));
}

TEST_F(DrawingInteractionTest, TheCoordinateWindowShowsTheWorkCoordinatesInThePlaneViews) {
  Start(kProgram);
  ASSERT_TRUE(Window().Invoke("ByougaPoint"));
  ASSERT_NE(Coordinates(), nullptr);
  EXPECT_TRUE(Coordinates()->isVisible());
  EXPECT_EQ(Coordinates()->windowTitle(), QString::fromUtf8("座標値"));
  // The coordinate window opens centred on the main window, within two pixels.
  EXPECT_LE((Coordinates()->frameGeometry().center() - Window().frameGeometry().center()).manhattanLength(), 2);

  MoveMouse({Centre().x + 10, Centre().y - 5});  // scale 1, centred on the origin
  // Screen up is positive Y, so 5 pixels above the centre reads Y 5.000; each value is padded to a
  // fixed width.
  EXPECT_EQ(Coordinates()->Text(), "X      10.000 Y       5.000");
  ASSERT_TRUE(Window().Invoke("ViewLN"));
  // Moving the mouse in the lathe view leaves the coordinate window's text unchanged.
  MoveMouse({Centre().x + 30, Centre().y});
  EXPECT_EQ(Coordinates()->Text(), "X      10.000 Y       5.000");  // the lathe view leaves it
}

TEST_F(DrawingInteractionTest, WithoutAMouseTheKeysDrawAZoomBox) {
  Start(kProgram, [](OptionsBlock& options) { options.SetNoMouse(true); });
  const Real before = View().Scale;
  ASSERT_TRUE(Window().Invoke("ByougaZoomBox"));
  // In mouse-less mode the zoom box takes the editor's input and starts a keyboard cursor at the
  // centre.
  EXPECT_TRUE(Window().EditorInput().BlockedBy(EditorHolder::Drawing));
  ASSERT_TRUE(Interaction().KeyboardCursorShown());
  EXPECT_EQ(Interaction().CursorPosition(), Centre());

  // The real mouse does nothing over the drawing.
  SendMouse(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
  SendMouse(QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton);
  // Mouse buttons are ignored; the mode stays armed.
  EXPECT_EQ(Interaction().ZoomMode(), kModeArmed);

  Press(Qt::Key_Return);  // first corner, then one step right and down
  EXPECT_EQ(Interaction().ZoomMode(), kModePicked);
  for (int n = 0; n < 4; ++n) {
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Down, Qt::ShiftModifier);
  }
  // Shift and an arrow move ShiftCursor pixels, a plain arrow NormalCursor pixels.
  Press(Qt::Key_Left);
  const int normal = Window().Options().Options().NormalCursor();
  const int shifted = Window().Options().Options().ShiftCursor();
  // Return moved the cursor one normal step right and down and Left took back the x step, leaving
  // x + 4 shifted steps and y + one normal step + 4 shifted steps.
  EXPECT_EQ(Interaction().CursorPosition(), (PixelPoint{Centre().x + 4 * shifted, Centre().y + normal + 4 * shifted}));
  Press(Qt::Key_Return);
  // A box this small in the area zooms in by more than five times, and the mode rearms at the
  // centre.
  EXPECT_GT(View().Scale, before * 5);
  EXPECT_EQ(Interaction().ZoomMode(), kModeArmed);
  EXPECT_EQ(Interaction().CursorPosition(), Centre());  // back at the centre after the redraw

  Press(Qt::Key_Escape);  // the right button: the mode ends, the editor takes input again
  EXPECT_EQ(Interaction().ZoomMode(), kModeOff);
  EXPECT_FALSE(Window().EditorInput().Blocked());
}

TEST_F(DrawingInteractionTest, WithoutAMouseEscStillStopsARun) {
  // The loop counts to 100000000, so the run is still going when Esc is pressed.
  Start({"O0002", "#1=0", "WHILE[#1LT100000000]DO1", "#1=#1+1", "END1", "M30"},
        [](OptionsBlock& options) { options.SetNoMouse(true); });
  ASSERT_TRUE(Window().Invoke("ByougaMove"));
  ASSERT_TRUE(Interaction().KeyboardCursorShown());
  Press(Qt::Key_F9);
  Press(Qt::Key_F5);
  // F9 and F5 start the run, and 100 milliseconds of events let it get under way.
  RunEventsFor(100);
  ASSERT_TRUE(Window().Run().Going());
  Press(Qt::Key_Escape);
  // Esc stops the run even though the keyboard cursor is showing.
  EXPECT_FALSE(Window().Run().Going());
  // Stopping the run leaves the move mode armed.
  EXPECT_EQ(Interaction().MoveMode(), kModeArmed);
}

// Alt and an arrow move the border between editor and drawing by NormalCursor pixels, with Shift
// by ShiftCursor pixels.
TEST_F(DrawingInteractionTest, WithoutAMouseAltAndAnArrowResizeTheEditorPanel) {
  Start(kProgram, [](OptionsBlock& options) { options.SetNoMouse(true); });
  const int editor = Window().EditorPanel().width();
  const int drawing = Box().width();
  Press(Qt::Key_Right, Qt::AltModifier);
  QApplication::processEvents();
  const int normal = Window().Options().Options().NormalCursor();
  EXPECT_EQ(Window().EditorPanel().width(), editor + normal);
  // The drawing loses the width the editor gains.
  EXPECT_EQ(Box().width(), drawing - normal);
  EXPECT_EQ(View().OriginX(), (drawing - normal) / 2);  // the drawing took its new size
  Press(Qt::Key_Left, Qt::AltModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  // Alt+Shift+Left takes one shifted step back from the widened panel.
  EXPECT_EQ(Window().EditorPanel().width(), editor + normal - Window().Options().Options().ShiftCursor());
}

TEST_F(DrawingInteractionTest, TheWheelAnywhereScrollsTheEditorOneLine) {
  std::vector<std::string> lines = {"O0001"};
  // 300 lines, enough for the editor to scroll.
  for (int n = 0; n < 300; ++n) lines.push_back("G01X1.");
  Start(lines);
  QScrollBar* bar = Editor().verticalScrollBar();
  ASSERT_EQ(bar->value(), 0);
  Wheel(&Box(), -120);  // towards the user
  // A wheel notch over the drawing or the editor's viewport moves the editor's scroll bar by one
  // line, down for -120 and up for 120.
  EXPECT_EQ(bar->value(), 1);
  Wheel(Editor().viewport(), -120);
  EXPECT_EQ(bar->value(), 2);
  Wheel(&Box(), 120);
  EXPECT_EQ(bar->value(), 1);
}

}  // namespace
}  // namespace osmet
