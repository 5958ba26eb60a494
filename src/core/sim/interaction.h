#pragma once
// The mouse and keyboard interaction of the drawing area as a state
// machine: zoom to a rectangle, move (pan), rotate, the drags with a
// modifier key, the ruler and the coordinate window, and the keyboard
// emulation of the mouse in mouse-less mode. The GUI feeds it events; it
// changes the view and says what the GUI has to do: redraw, open the popup
// menu, enable or disable the editor, show a coordinate text, and which
// overlays (crosshair, rubber bands, ruler) to draw over the picture.

#include <cstdint>
#include <optional>
#include <string>

#include "base/real.h"
#include "base/ui.h"
#include "interp/machine_state.h"
#include "options/field_codec.h"
#include "sim/canvas.h"
#include "sim/ruler.h"
#include "sim/view_state.h"

namespace osmet {

enum class MouseButton { Left, Right, Middle };

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

enum class DrawingKey { Left, Right, Up, Down, Enter, Escape };

// The commands that arm a mode ("移動", "拡大枠", "回転").
enum class InteractionCommand { Move, ZoomBox, Rotate };

// 0 off, 1 command armed (crosshair follows the mouse), 2 first point
// picked (rubber band follows the mouse), -1 drag with a modifier key.
inline constexpr int kModeOff = 0;
inline constexpr int kModeArmed = 1;
inline constexpr int kModePicked = 2;
inline constexpr int kModeDrag = -1;

// The options the interaction reads.
struct InteractionSettings {
  bool NoMouse = false;
  int NormalCursor = 2;
  int ShiftCursor = 10;
  Real ZoomScale = 1.5L;
  Colour RubberBandColour = 0x000000FF;  // Color_RaverBand
};

// What the GUI draws over the picture, all in the rubber-band colour, one
// pixel wide (exclusive-or on the original platform).
struct Overlay {
  std::optional<PixelPoint> crosshair;  // a full-width and a full-height line through the point
  std::optional<PixelSegment> rubberLine;
  std::optional<PixelSegment> rubberRectangle;  // two opposite corners
  std::optional<PixelSegment> ruler;
  Colour colour = 0;
  friend bool operator==(const Overlay&, const Overlay&) = default;
};

// Draws the overlays on a canvas (a copy of the picture, or the screen).
void DrawOverlay(Canvas& canvas, const Overlay& overlay);

struct InteractionOutcome {
  bool redraw = false;  // the view changed
  bool openPopupMenu = false;
  // Enable (and focus) or disable the editor.
  std::optional<bool> editorEnabled;
  // The new text of the coordinate window.
  std::optional<std::string> coordinateText;
  // Show or hide the ruler properties dialog.
  std::optional<bool> rulerDialogShown;

  void Merge(const InteractionOutcome& later);
};

class DrawingInteraction {
 public:
  // The view and the machine state (G92Shift, WorkOffset for the
  // coordinate window) outlive the interaction.
  DrawingInteraction(ViewState& view, const MachineState& state, Ui& ui) : view_(view), state_(state), ui_(ui) {}

  void SetSettings(const InteractionSettings& settings) { settings_ = settings; }
  void SetRunActive(bool running) { runActive_ = running; }
  bool RunActive() const { return runActive_; }

  // A menu command arms its mode and turns the other two off.
  InteractionOutcome Arm(InteractionCommand command);
  // "物差し(&M)": the ruler on (state 1, dialog shown) or off (state -1,
  // erased at the next mouse move, dialog hidden).
  InteractionOutcome ToggleRuler();
  // "適用" of the ruler properties.
  void SetRuler(const RulerVector& ruler) { ruler_ = ruler; }

  // Real mouse events (ignored in mouse-less mode).
  InteractionOutcome MouseDown(MouseButton button, KeyModifiers modifiers, PixelPoint at);
  InteractionOutcome MouseMove(PixelPoint at);
  InteractionOutcome MouseUp(MouseButton button);
  // Keys while the drawing has the keyboard cursor (mouse-less mode).
  InteractionOutcome KeyPress(DrawingKey key, bool shift);
  // After every redraw: in mouse-less mode with the keyboard cursor shown,
  // the cursor goes back to the centre of the area.
  InteractionOutcome AfterRedraw();

  Overlay Overlays() const;

  int ZoomMode() const { return zoomMode_; }
  int MoveMode() const { return moveMode_; }
  int RotateMode() const { return rotateMode_; }
  int RulerState() const { return rulerState_; }
  bool AnyModeActive() const { return zoomMode_ != 0 || moveMode_ != 0 || rotateMode_ != 0; }
  bool KeyboardCursorShown() const { return keyboardCursor_; }
  PixelPoint CursorPosition() const { return cursor_; }

 private:
  InteractionOutcome Down(MouseButton button, KeyModifiers modifiers, PixelPoint at);
  InteractionOutcome Move(PixelPoint at);
  InteractionOutcome Up(MouseButton button);
  InteractionOutcome LeftClick(PixelPoint at);
  InteractionOutcome RightClick();
  InteractionOutcome DragMove(PixelPoint at);
  // Mouse-less mode: disable the editor and bring the keyboard cursor up at
  // the centre of the area (when not shown yet).
  InteractionOutcome TakeKeyboardCursor();
  InteractionOutcome EmulatedClick(MouseButton button, PixelPoint at);
  void SetModes(int zoom, int move, int rotate);

  ViewState& view_;
  const MachineState& state_;
  Ui& ui_;
  InteractionSettings settings_;
  bool runActive_ = false;

  int zoomMode_ = kModeOff;
  int moveMode_ = kModeOff;
  int rotateMode_ = kModeOff;
  PixelPoint first_;
  PixelPoint cursor_;
  bool cursorKnown_ = false;  // a mouse position since the mode was armed
  bool popupSuppressed_ = false;
  bool rightDownWithoutMode_ = false;

  int rulerState_ = 0;  // 1 on, 0 off, -1 to be erased at the next mouse move
  RulerVector ruler_;
  std::optional<PixelPoint> rulerAt_;

  bool keyboardCursor_ = false;
  bool editorDisabled_ = false;
};

}  // namespace osmet
