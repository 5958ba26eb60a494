/*
 * Drives a DrawingInteraction through commands, mouse presses, moves and key presses, and checks
 * the modes it reports, the overlays it asks for, the outcome flags it returns and the changes it
 * makes to the fixture's ViewState. Every test starts from an 800 x 600 area at scale 1 with the
 * view centre at zero, so pixel (px, py) stands for drawing point (px - 400, 300 - py). A mode is
 * entered by Arm or by a modified right press, advanced by clicks or moves, and stepped back one
 * level by a right click. Where both halves of a click matter, the press and release outcomes are
 * merged before checking.
 */
#include "sim/interaction.h"

#include <gtest/gtest.h>

#include "sim/canvas_recording.h"
#include "support/fake_ui.h"

namespace osmet {
namespace {

class InteractionTest : public ::testing::Test {
 public:
  // The interaction is declared after view, state and ui so those exist when it is built. The
  // tests read view after events, so the interaction acts on these same objects. The area size is
  // set after construction but before any event.
  InteractionTest() : interaction(view, state, ui) {
    view.AreaWidth = 800;
    view.AreaHeight = 600;  // origin (400, 300)
  }

  ViewState view;
  MachineState state;
  test::FakeUi ui;
  DrawingInteraction interaction;
};

TEST_F(InteractionTest, ZoomBoxIgnoresAClickOnTheSameRowAndZoomsOnTheNext) {
  interaction.Arm(InteractionCommand::ZoomBox);
  EXPECT_EQ(interaction.ZoomMode(), kModeArmed);
  interaction.MouseMove({300, 200});
  EXPECT_EQ(interaction.Overlays().crosshair, (PixelPoint{300, 200}));

  // The first click fixes one corner and moves the mode from armed to picked. From then on each
  // move stretches the rubber rectangle from that corner to the cursor.
  interaction.MouseDown(MouseButton::Left, {}, {300, 200});
  EXPECT_EQ(interaction.ZoomMode(), kModePicked);
  interaction.MouseMove({500, 200});
  EXPECT_EQ(interaction.Overlays().rubberRectangle, (PixelSegment{{300, 200}, {500, 200}}));

  // Same row as the first point: ignored, the rubber band stays.
  EXPECT_FALSE(interaction.MouseDown(MouseButton::Left, {}, {500, 200}).redraw);
  EXPECT_EQ(interaction.ZoomMode(), kModePicked);
  EXPECT_TRUE(interaction.Overlays().rubberRectangle);

  // 200 x 150 pixels at scale 1 around (0, 25): scale 4.
  const InteractionOutcome zoomed = interaction.MouseDown(MouseButton::Left, {}, {500, 350});
  EXPECT_TRUE(zoomed.redraw);
  // A finished box returns the mode to armed rather than off, so another box can be drawn straight
  // away.
  EXPECT_EQ(interaction.ZoomMode(), kModeArmed);
  // The box is 200 x 150 pixels, and both 800 / 200 and 600 / 150 give 4. The box centre pixel
  // (400, 275) is drawing point (0, 25).
  EXPECT_EQ(view.Scale, 4);
  EXPECT_EQ(view.ViewCentre.x, 0);
  EXPECT_EQ(view.ViewCentre.y, 25);
}

TEST_F(InteractionTest, RightClickStepsBackAndThePopupOpensOnlyWithoutAMode) {
  interaction.Arm(InteractionCommand::Move);
  interaction.MouseDown(MouseButton::Left, {}, {100, 100});
  EXPECT_EQ(interaction.MoveMode(), kModePicked);

  // Mode 2 goes back to 1; no popup.
  InteractionOutcome outcome = interaction.MouseDown(MouseButton::Right, {}, {100, 100});
  // Whether the popup opens is only known on the release, so the press and release outcomes are
  // merged first.
  outcome.Merge(interaction.MouseUp(MouseButton::Right));
  EXPECT_EQ(interaction.MoveMode(), kModeArmed);
  EXPECT_FALSE(outcome.openPopupMenu);

  // Mode 1 is cancelled and the editor comes back (no run active).
  outcome = interaction.MouseDown(MouseButton::Right, {}, {100, 100});
  outcome.Merge(interaction.MouseUp(MouseButton::Right));
  EXPECT_EQ(interaction.MoveMode(), kModeOff);
  EXPECT_EQ(outcome.editorEnabled, true);
  EXPECT_FALSE(outcome.openPopupMenu);

  // Now no mode: the popup menu opens on the release.
  interaction.MouseDown(MouseButton::Right, {}, {100, 100});
  EXPECT_TRUE(interaction.MouseUp(MouseButton::Right).openPopupMenu);
}

TEST_F(InteractionTest, CancellingDuringARunLeavesTheEditorAlone) {
  interaction.SetRunActive(true);
  interaction.Arm(InteractionCommand::ZoomBox);
  // With a run active, the cancel still turns the mode off but does not hand the editor back.
  const InteractionOutcome outcome = interaction.MouseDown(MouseButton::Right, {}, {1, 1});
  EXPECT_EQ(interaction.ZoomMode(), kModeOff);
  EXPECT_FALSE(outcome.editorEnabled);
}

TEST_F(InteractionTest, CommandsArmOneModeAndTurnTheOthersOff) {
  interaction.Arm(InteractionCommand::ZoomBox);
  interaction.Arm(InteractionCommand::Rotate);
  EXPECT_EQ(interaction.ZoomMode(), kModeOff);
  EXPECT_EQ(interaction.RotateMode(), kModeArmed);
  interaction.Arm(InteractionCommand::Move);
  EXPECT_EQ(interaction.RotateMode(), kModeOff);
  EXPECT_EQ(interaction.MoveMode(), kModeArmed);
}

// Every upward move event multiplies the scale by ZoomScale / 10 + 1,
// whatever the distance; downward divides; the release ends the drag
// without the popup menu.
TEST_F(InteractionTest, CtrlRightDragZoomsPerEvent) {
  interaction.SetSettings({.ZoomScale = 1.5L});
  interaction.MouseDown(MouseButton::Right, {.ctrl = true}, {400, 300});
  EXPECT_EQ(interaction.ZoomMode(), kModeDrag);
  EXPECT_TRUE(interaction.MouseMove({400, 299}).redraw);
  EXPECT_NEAR(static_cast<double>(view.Scale), 1.15, 1e-12);
  // From scale 1, the one-pixel rise gave 1.15. This 199-pixel rise is still one step, to 1.3225,
  // and the 150-pixel drop next divides once, back to 1.15.
  interaction.MouseMove({400, 100});
  EXPECT_NEAR(static_cast<double>(view.Scale), 1.15 * 1.15, 1e-12);
  interaction.MouseMove({400, 250});
  EXPECT_NEAR(static_cast<double>(view.Scale), 1.15, 1e-12);
  EXPECT_FALSE(interaction.MouseMove({300, 250}).redraw);  // sideways: nothing
  // The release ends the drag and clears the zoom mode itself, so it does not count as a release
  // with no mode.
  EXPECT_FALSE(interaction.MouseUp(MouseButton::Right).openPopupMenu);
  EXPECT_EQ(interaction.ZoomMode(), kModeOff);
}

TEST_F(InteractionTest, RotationIsADegreePerPixelDraggedAndATenthClickToClick) {
  view.View = ViewKind::XYZ;
  interaction.MouseDown(MouseButton::Right, {.alt = true}, {100, 100});
  // The drag from (100, 100) has dx = 3 and dy = -2, one degree per pixel. Moving up the screen
  // therefore gives a negative tilt.
  interaction.MouseMove({103, 98});
  EXPECT_EQ(view.Turn, 3);
  EXPECT_EQ(view.Tilt, -2);
  interaction.MouseUp(MouseButton::Right);

  view.Turn = view.Tilt = 0;
  interaction.Arm(InteractionCommand::Rotate);
  interaction.MouseDown(MouseButton::Left, {}, {100, 100});
  EXPECT_FALSE(interaction.MouseDown(MouseButton::Left, {}, {100, 100}).redraw);  // same point: ignored
  // From (100, 100) to (130, 80), dx is 30 and dy is -20; a tenth of each gives Turn 3 and Tilt
  // -2. The second click returns the mode to armed.
  EXPECT_TRUE(interaction.MouseDown(MouseButton::Left, {}, {130, 80}).redraw);
  EXPECT_NEAR(static_cast<double>(view.Turn), 3, 1e-15);
  EXPECT_NEAR(static_cast<double>(view.Tilt), -2, 1e-15);
  EXPECT_EQ(interaction.RotateMode(), kModeArmed);
}

TEST_F(InteractionTest, ShiftRightDragPansWithTheMouse) {
  view.Scale = 2;
  interaction.MouseDown(MouseButton::Right, {.shift = true}, {100, 100});
  interaction.MouseMove({120, 100});
  // The two 20-pixel moves to the right make 40 pixels, which is 20 drawing units at scale 2. The
  // centre moves the opposite way, to -20, so the drawing follows the mouse.
  interaction.MouseMove({140, 100});
  EXPECT_NEAR(static_cast<double>(view.ViewCentre.x), -20, 1e-9);
  EXPECT_FALSE(interaction.MouseUp(MouseButton::Right).openPopupMenu);
  EXPECT_EQ(interaction.MoveMode(), kModeOff);
}

TEST_F(InteractionTest, MoveModePansFromTheFirstClickToTheSecond) {
  interaction.Arm(InteractionCommand::Move);
  interaction.MouseDown(MouseButton::Left, {}, {100, 100});
  interaction.MouseMove({150, 120});
  EXPECT_EQ(interaction.Overlays().rubberLine, (PixelSegment{{100, 100}, {150, 120}}));
  // The second click pans by the 50-pixel right, 20-pixel down offset at scale 1. Centre x goes to
  // -50 and, because screen y points down, centre y goes to +20.
  EXPECT_TRUE(interaction.MouseDown(MouseButton::Left, {}, {150, 120}).redraw);
  EXPECT_NEAR(static_cast<double>(view.ViewCentre.x), -50, 1e-9);
  EXPECT_NEAR(static_cast<double>(view.ViewCentre.y), 20, 1e-9);
}

TEST_F(InteractionTest, MouseMovesUpdateTheCoordinateWindowAndTheRuler) {
  const InteractionOutcome moved = interaction.MouseMove({455, 230});
  // (455, 230) is 55 to the right of and 70 above the origin (400, 300).
  EXPECT_EQ(moved.coordinateText, "X      55.000 Y      70.000");

  EXPECT_EQ(interaction.ToggleRuler().rulerDialogShown, true);
  interaction.SetRuler({10, 0, 0, false});
  interaction.MouseMove({100, 100});
  // With these ruler settings, the segment runs from 10 pixels right of the cursor back to the
  // cursor.
  EXPECT_EQ(interaction.Overlays().ruler, (PixelSegment{{110, 100}, {100, 100}}));

  EXPECT_EQ(interaction.ToggleRuler().rulerDialogShown, false);
  // Switching the ruler off leaves the state at -1 until the next move, which resets it to 0 and
  // drops the ruler overlay.
  EXPECT_EQ(interaction.RulerState(), -1);
  interaction.MouseMove({120, 100});
  EXPECT_EQ(interaction.RulerState(), 0);
  EXPECT_FALSE(interaction.Overlays().ruler);

  view.View = ViewKind::Lathe;
  // The lathe view reports no coordinate text at all.
  EXPECT_FALSE(interaction.MouseMove({1, 1}).coordinateText);
}

TEST_F(InteractionTest, MouseLessModeEmulatesTheMouseWithKeys) {
  interaction.SetSettings({.NoMouse = true, .NormalCursor = 2, .ShiftCursor = 10});
  // Real mouse events are ignored.
  interaction.MouseDown(MouseButton::Right, {.ctrl = true}, {1, 1});
  EXPECT_EQ(interaction.ZoomMode(), kModeOff);
  // Keys do nothing while the editor has the keyboard.
  EXPECT_FALSE(interaction.KeyPress(DrawingKey::Enter, false).redraw);

  const InteractionOutcome armed = interaction.Arm(InteractionCommand::ZoomBox);
  EXPECT_EQ(armed.editorEnabled, false);
  EXPECT_TRUE(interaction.KeyboardCursorShown());
  // Arming with no mouse hands the keyboard to the drawing, disables the editor and puts the
  // keyboard cursor at the area centre.
  EXPECT_EQ(interaction.CursorPosition(), (PixelPoint{400, 300}));
  EXPECT_EQ(interaction.Overlays().crosshair, (PixelPoint{400, 300}));

  interaction.KeyPress(DrawingKey::Left, false);
  interaction.KeyPress(DrawingKey::Up, true);
  // Left moves by NormalCursor and shifted Up by ShiftCursor: 400 - 2 = 398 and 300 - 10 = 290.
  EXPECT_EQ(interaction.CursorPosition(), (PixelPoint{398, 290}));

  // Enter: a left click at the cursor, then one step right and down.
  interaction.KeyPress(DrawingKey::Enter, false);
  EXPECT_EQ(interaction.ZoomMode(), kModePicked);
  // The click picks (398, 290). The step of 2 right and 2 down then gives (400, 292), and the
  // rubber rectangle runs from the picked point to there.
  EXPECT_EQ(interaction.CursorPosition(), (PixelPoint{400, 292}));
  EXPECT_EQ(interaction.Overlays().rubberRectangle, (PixelSegment{{398, 290}, {400, 292}}));
  const InteractionOutcome zoomed = interaction.KeyPress(DrawingKey::Enter, false);
  // The second Enter clicks at (400, 292), on a different row from the first corner, so the box
  // zooms.
  EXPECT_TRUE(zoomed.redraw);

  // After the redraw the keyboard cursor goes back to the centre.
  EXPECT_EQ(interaction.AfterRedraw().editorEnabled, false);
  EXPECT_EQ(interaction.CursorPosition(), (PixelPoint{400, 300}));

  // Esc: a right click; mode 1 is cancelled and the editor comes back.
  const InteractionOutcome escaped = interaction.KeyPress(DrawingKey::Escape, false);
  EXPECT_EQ(interaction.ZoomMode(), kModeOff);
  EXPECT_EQ(escaped.editorEnabled, true);
  EXPECT_FALSE(interaction.KeyboardCursorShown());
  // Once the mode is cancelled the keys belong to the editor again, so a key press yields no
  // coordinate text.
  EXPECT_FALSE(interaction.KeyPress(DrawingKey::Left, false).coordinateText);
}

TEST_F(InteractionTest, OverlaysAreDrawnInExclusiveOr) {
  interaction.SetSettings({.RubberBandColour = 0x0000FF});
  interaction.Arm(InteractionCommand::ZoomBox);
  interaction.MouseMove({10, 20});
  RecordingCanvas canvas(800, 600);
  DrawOverlay(canvas, interaction.Overlays());
  // An armed zoom box with the cursor inside the area draws only the crosshair, as two lines. Each
  // line uses the XOR pen in the rubber band colour.
  ASSERT_EQ(canvas.Commands().size(), 2u);
  for (const CanvasCommand& command : canvas.Commands()) {
    EXPECT_EQ(command.pen.mode, PenMode::Xor);
    EXPECT_EQ(command.pen.colour, 0x0000FFu);
  }
  // The horizontal line spans the full 800-pixel width at the cursor row. The vertical line spans
  // the full 600-pixel height at the cursor column.
  EXPECT_EQ(canvas.Commands()[0].points, (std::vector<PixelPoint>{{0, 20}, {800, 20}}));
  EXPECT_EQ(canvas.Commands()[1].points, (std::vector<PixelPoint>{{10, 0}, {10, 600}}));
}

}  // namespace
}  // namespace osmet
