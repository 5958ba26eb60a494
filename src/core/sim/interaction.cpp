/*
 * Drives the drawing area through three mode counters (zoom, move, rotate), each off, armed,
 * picked or in a drag. The public mouse entry points are dropped in mouse-less mode and pass on to
 * the private Down, Move and Up, which the keyboard also reaches through EmulatedClick. Each
 * handler returns an InteractionOutcome; handlers that chain steps combine them with Merge.
 * Overlays reads the same state afterwards to say what the GUI draws over the picture.
 */
#include "sim/interaction.h"

#include "sim/coordinate_text.h"
#include "sim/render_canvas_state.h"
#include "sim/zoom.h"

namespace osmet {

namespace {

// Click-to-click rotation turns a tenth of a degree per pixel.
constexpr Real kClickRotationPerPixel = 0.1L;

}  // namespace

// The flags are ORed so that a redraw or popup asked for by any step survives; an optional field
// takes the later value only when the later step set one.
void InteractionOutcome::Merge(const InteractionOutcome& later) {
  redraw = redraw || later.redraw;
  openPopupMenu = openPopupMenu || later.openPopupMenu;
  if (later.editorEnabled) editorEnabled = later.editorEnabled;
  if (later.coordinateText) coordinateText = later.coordinateText;
  if (later.rulerDialogShown) rulerDialogShown = later.rulerDialogShown;
}

void DrawOverlay(Canvas& canvas, const Overlay& overlay) {
  const CanvasStateKeeper keeper(canvas);
  // With an exclusive-or pen, drawing the same overlay twice restores the picture.
  canvas.SetPen({overlay.colour, 1, PenStyle::Solid, PenMode::Xor});
  canvas.SetBrush({0, BrushStyle::Clear});
  const auto line = [&canvas](PixelPoint from, PixelPoint to) {
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  };
  if (overlay.crosshair) {
    const PixelPoint at = *overlay.crosshair;
    line({0, at.y}, {canvas.Width(), at.y});
    line({at.x, 0}, {at.x, canvas.Height()});
  }
  if (overlay.rubberRectangle) {
    const PixelPoint a = overlay.rubberRectangle->from;
    const PixelPoint b = overlay.rubberRectangle->to;
    // Five points, so the polyline closes back at the first corner.
    const PixelPoint corners[] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
    canvas.Polyline(corners);
  }
  if (overlay.rubberLine) line(overlay.rubberLine->from, overlay.rubberLine->to);
  if (overlay.ruler) line(overlay.ruler->from, overlay.ruler->to);
}

void DrawingInteraction::SetModes(int zoom, int move, int rotate) {
  zoomMode_ = zoom;
  moveMode_ = move;
  rotateMode_ = rotate;
}

InteractionOutcome DrawingInteraction::Arm(InteractionCommand command) {
  switch (command) {
    case InteractionCommand::Move:
      SetModes(kModeOff, kModeArmed, kModeOff);
      break;
    case InteractionCommand::ZoomBox:
      SetModes(kModeArmed, kModeOff, kModeOff);
      break;
    case InteractionCommand::Rotate:
      SetModes(kModeOff, kModeOff, kModeArmed);
      break;
  }
  // No crosshair is drawn until a position arrives; in mouse-less mode the keyboard cursor
  // supplies one at once.
  cursorKnown_ = false;
  if (settings_.NoMouse) return TakeKeyboardCursor();
  return {};
}

InteractionOutcome DrawingInteraction::ToggleRuler() {
  InteractionOutcome outcome;
  // Switching off leaves state -1; the next Move turns it to 0 and drops the ruler position, which
  // removes the ruler from the overlays.
  if (rulerState_ == 1) {
    rulerState_ = -1;
    outcome.rulerDialogShown = false;
    if (settings_.NoMouse && keyboardCursor_ && !AnyModeActive()) {
      // Nothing left that uses the keyboard cursor: the editor comes back.
      keyboardCursor_ = false;
      editorDisabled_ = false;
      if (!runActive_) outcome.editorEnabled = true;
    }
    return outcome;
  }
  rulerState_ = 1;
  outcome.rulerDialogShown = true;
  if (settings_.NoMouse) outcome.Merge(TakeKeyboardCursor());
  return outcome;
}

// The cursor is put at the view origin only when the keyboard cursor is first taken; later calls
// keep its position, and Move refreshes the coordinate text and ruler there.
InteractionOutcome DrawingInteraction::TakeKeyboardCursor() {
  InteractionOutcome outcome;
  outcome.editorEnabled = false;
  editorDisabled_ = true;
  if (!keyboardCursor_) {
    keyboardCursor_ = true;
    cursor_ = {view_.OriginX(), view_.OriginY()};
  }
  outcome.Merge(Move(cursor_));
  return outcome;
}

InteractionOutcome DrawingInteraction::MouseDown(MouseButton button, KeyModifiers modifiers, PixelPoint at) {
  if (settings_.NoMouse) return {};
  return Down(button, modifiers, at);
}

InteractionOutcome DrawingInteraction::MouseMove(PixelPoint at) {
  if (settings_.NoMouse) return {};
  return Move(at);
}

InteractionOutcome DrawingInteraction::MouseUp(MouseButton button) {
  if (settings_.NoMouse) return {};
  return Up(button);
}

InteractionOutcome DrawingInteraction::Down(MouseButton button, KeyModifiers modifiers, PixelPoint at) {
  // Modifier drags start only with no mode active, and ctrl is tested before shift and alt, so
  // ctrl+shift zooms. These paths return before RightClick, so no popup opens on the release.
  if (button == MouseButton::Right && !AnyModeActive()) {
    // A drag with a modifier key.
    if (modifiers.ctrl) {
      // Zoom and rotate drags measure each step from cursor_, a pan drag from first_.
      zoomMode_ = kModeDrag;
      cursor_ = at;
      first_ = {0, 0};
      return {};
    }
    if (modifiers.shift) {
      moveMode_ = kModeDrag;
      first_ = at;
      return {};
    }
    if (modifiers.alt) {
      rotateMode_ = kModeDrag;
      cursor_ = at;
      return {};
    }
  }
  if (button == MouseButton::Left) return LeftClick(at);
  if (button == MouseButton::Right) return RightClick();
  return {};
}

InteractionOutcome DrawingInteraction::LeftClick(PixelPoint at) {
  InteractionOutcome outcome;
  if (zoomMode_ == kModeArmed) {
    first_ = at;
    zoomMode_ = kModePicked;
  } else if (zoomMode_ == kModePicked) {
    // A rectangle without height or width is ignored; the rubber band stays.
    if (at.x == first_.x || at.y == first_.y) return outcome;
    // The mode goes back to armed before the zoom, so a refused zoom still drops the rectangle.
    zoomMode_ = kModeArmed;
    const Real ox = view_.OriginX();
    const Real oy = view_.OriginY();
    // Corners are taken relative to the view origin with y flipped so that up is positive: with
    // the origin at (200, 150), a click at (100, 50) gives (-100, 100).
    const ZoomCorners corners{first_.x - ox, oy - first_.y, at.x - ox, oy - at.y};
    if (ZoomToBox(view_, corners, AreaAspect(view_), ui_)) {
      CentreOnViewBox(view_);
      outcome.redraw = true;
    }
  } else if (moveMode_ == kModeArmed || rotateMode_ == kModeArmed) {
    first_ = at;
    (moveMode_ == kModeArmed ? moveMode_ : rotateMode_) = kModePicked;
  } else if (moveMode_ == kModePicked) {
    if (at == first_) return outcome;
    moveMode_ = kModeArmed;
    outcome.redraw = Pan(view_, first_, at, ui_);
    first_ = at;
  } else if (rotateMode_ == kModePicked) {
    if (at == first_) return outcome;
    rotateMode_ = kModeArmed;
    outcome.redraw =
        Rotate(view_, -(first_.y - at.y) * kClickRotationPerPixel, -(first_.x - at.x) * kClickRotationPerPixel, ui_);
  }
  // Skipped only by the early returns for a degenerate click; marks the position as known so the
  // crosshair and rubber bands are drawn.
  cursor_ = at;
  cursorKnown_ = true;
  return outcome;
}

InteractionOutcome DrawingInteraction::RightClick() {
  InteractionOutcome outcome;
  if (!AnyModeActive()) {
    rightDownWithoutMode_ = true;  // the popup menu opens on the release
    return outcome;
  }
  // Each mode steps back one stage per click, picked to armed or armed to off; the else keeps a
  // mode from falling through both stages in one click.
  int* const modes[] = {&zoomMode_, &moveMode_, &rotateMode_};
  for (int* mode : modes) {
    if (*mode == kModePicked) {
      *mode = kModeArmed;  // back to the crosshair
    } else if (*mode == kModeArmed) {
      *mode = kModeOff;  // cancelled: the editor comes back
      keyboardCursor_ = false;
      editorDisabled_ = false;
      if (!runActive_) outcome.editorEnabled = true;
    }
  }
  return outcome;
}

// Releasing any button ends every drag; the popup opens only when the right press found no mode
// and no drag ended.
InteractionOutcome DrawingInteraction::Up(MouseButton button) {
  InteractionOutcome outcome;
  bool dragEnded = false;
  for (int* mode : {&zoomMode_, &moveMode_, &rotateMode_}) {
    if (*mode == kModeDrag) {
      *mode = kModeOff;
      dragEnded = true;
    }
  }
  if (button == MouseButton::Right) {
    if (rightDownWithoutMode_ && !dragEnded && !AnyModeActive()) outcome.openPopupMenu = true;
    rightDownWithoutMode_ = false;
  }
  return outcome;
}

InteractionOutcome DrawingInteraction::Move(PixelPoint at) {
  InteractionOutcome outcome;
  outcome.coordinateText = CoordinateText(view_, at, state_.G92Shift, state_.WorkOffset);
  if (rulerState_ == -1) {
    rulerState_ = 0;
    rulerAt_.reset();
  } else if (rulerState_ == 1) {
    rulerAt_ = at;
  }
  // DragMove runs before cursor_ is updated because the zoom and rotate drags compare with the
  // previous position.
  outcome.Merge(DragMove(at));
  cursor_ = at;
  cursorKnown_ = true;
  return outcome;
}

InteractionOutcome DrawingInteraction::DragMove(PixelPoint at) {
  InteractionOutcome outcome;
  // A zoom drag steps only on vertical motion and passes whether the mouse moved up; the pan drag
  // moves by first_ to at and then advances first_.
  if (zoomMode_ == kModeDrag && at.y != cursor_.y) {
    outcome.redraw = DragZoom(view_, settings_.ZoomScale, at.y < cursor_.y, ui_);
  } else if (moveMode_ == kModeDrag) {
    outcome.redraw = Pan(view_, first_, at, ui_);
    first_ = at;
  } else if (rotateMode_ == kModeDrag) {
    // The drag rotation uses one unit per pixel, ten times the rate of the click rotation.
    outcome.redraw = Rotate(view_, -static_cast<Real>(cursor_.y - at.y), -static_cast<Real>(cursor_.x - at.x), ui_);
  }
  return outcome;
}

// Without modifiers the keyboard never starts a drag; an emulated right click with no mode active
// reaches RightClick, and the Up that follows then opens the popup menu.
InteractionOutcome DrawingInteraction::EmulatedClick(MouseButton button, PixelPoint at) {
  InteractionOutcome outcome = Down(button, {}, at);
  outcome.Merge(Up(button));
  return outcome;
}

InteractionOutcome DrawingInteraction::KeyPress(DrawingKey key, bool shift) {
  // Keys act only in mouse-less mode while the editor is disabled and the keyboard cursor is up.
  if (!settings_.NoMouse || !editorDisabled_ || !keyboardCursor_) return {};
  // The step is in pixels, 2 by default and 10 with shift.
  const int step = shift ? settings_.ShiftCursor : settings_.NormalCursor;
  const PixelPoint at = cursor_;
  switch (key) {
    case DrawingKey::Left:
      return Move({at.x - step, at.y});
    case DrawingKey::Right:
      return Move({at.x + step, at.y});
    case DrawingKey::Up:
      return Move({at.x, at.y - step});
    case DrawingKey::Down:
      return Move({at.x, at.y + step});
    case DrawingKey::Enter: {
      InteractionOutcome outcome = EmulatedClick(MouseButton::Left, at);
      // The diagonal step after the click keeps the next click off the first point, which
      // LeftClick would ignore as a degenerate rectangle or move.
      outcome.Merge(Move({at.x + step, at.y + step}));
      return outcome;
    }
    case DrawingKey::Escape: {
      InteractionOutcome outcome = EmulatedClick(MouseButton::Right, at);
      // Refreshes the coordinate text and ruler at the unchanged cursor.
      outcome.Merge(Move(at));
      return outcome;
    }
  }
  return {};
}

InteractionOutcome DrawingInteraction::AfterRedraw() {
  InteractionOutcome outcome;
  if (!settings_.NoMouse || !keyboardCursor_) return outcome;
  outcome.editorEnabled = false;
  editorDisabled_ = true;
  // The redraw may have changed the view, so the cursor is put back on the origin and the ruler
  // end follows it.
  cursor_ = {view_.OriginX(), view_.OriginY()};
  if (rulerState_ == 1) rulerAt_ = cursor_;
  return outcome;
}

Overlay DrawingInteraction::Overlays() const {
  Overlay overlay;
  overlay.colour = settings_.RubberBandColour;
  if (cursorKnown_) {
    if (zoomMode_ == kModeArmed || moveMode_ == kModeArmed || rotateMode_ == kModeArmed) overlay.crosshair = cursor_;
    if (zoomMode_ == kModePicked) overlay.rubberRectangle = PixelSegment{first_, cursor_};
    if (moveMode_ == kModePicked || rotateMode_ == kModePicked) overlay.rubberLine = PixelSegment{first_, cursor_};
  }
  // Unlike the other overlays the ruler does not need cursorKnown_, but it does need a position
  // set by Move or AfterRedraw.
  if (rulerState_ == 1 && rulerAt_) overlay.ruler = RulerSegment(view_, ruler_, *rulerAt_);
  return overlay;
}

}  // namespace osmet
