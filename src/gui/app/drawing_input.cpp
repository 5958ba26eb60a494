/*
 * Feeds the drawing box's mouse signals and application-wide key presses into the drawing
 * interaction, then carries out each outcome it returns through Apply. The constructor connects
 * the box's press, move and release signals, hooks the panel's after-redraw callback and installs
 * an application event filter. The destructor removes the filter and clears the callback, because
 * the callback captures this object. Mouse and key input runs inside Guarded, so failures in the
 * core go through the Ui. The last coordinate text is kept, so a coordinate listener set later
 * receives it at once.
 */
#include "gui/app/drawing_input.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <optional>
#include <utility>

#include "gui/app/drawing_box.h"
#include "gui/app/drawing_panel.h"
#include "gui/base/core_guard.h"
#include "gui/app/editor_gate.h"
#include "gui/editor/nc_editor.h"

namespace osmet {
namespace {

// Buttons other than left, right and middle map to nothing, and the press and release handlers
// then skip the interaction entirely.
std::optional<MouseButton> ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// Only Shift, Control and Alt are carried over, in that order; every other modifier flag is
// dropped.
KeyModifiers ModifiersOf(Qt::KeyboardModifiers modifiers) {
  return {(modifiers & Qt::ShiftModifier) != 0, (modifiers & Qt::ControlModifier) != 0,
          (modifiers & Qt::AltModifier) != 0};
}

PixelPoint PixelOf(const QPoint& at) { return {at.x(), at.y()}; }

// The keys that move and click the keyboard cursor in mouse-less mode.
std::optional<DrawingKey> DrawingKeyOf(int key) {
  // Return and the keypad's Enter both click; every key not listed here is left for the widgets.
  switch (key) {
    case Qt::Key_Left:
      return DrawingKey::Left;
    case Qt::Key_Right:
      return DrawingKey::Right;
    case Qt::Key_Up:
      return DrawingKey::Up;
    case Qt::Key_Down:
      return DrawingKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return DrawingKey::Enter;
    case Qt::Key_Escape:
      return DrawingKey::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

DrawingInput::DrawingInput(Parts parts)
    : parts_(std::move(parts)), interaction_(parts_.panel.View(), parts_.state, parts_.ui) {
  connect(&parts_.box, &DrawingBox::mousePressed, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& at) {
            if (const auto pressed = ButtonOf(button)) {
              Guarded([&] { Apply(interaction_.MouseDown(*pressed, ModifiersOf(modifiers), PixelOf(at))); });
            }
          });
  connect(&parts_.box, &DrawingBox::mouseMoved, this,
          [this](const QPoint& at) { Guarded([&] { Apply(interaction_.MouseMove(PixelOf(at))); }); });
  connect(&parts_.box, &DrawingBox::mouseReleased, this, [this](Qt::MouseButton button) {
    if (const auto released = ButtonOf(button)) Guarded([&] { Apply(interaction_.MouseUp(*released)); });
  });
  // After each panel redraw, the interaction's outcome is applied again, so its keyboard cursor
  // and overlays return to the rebuilt picture.
  parts_.panel.SetAfterRedraw([this] { Apply(interaction_.AfterRedraw()); });
  // Installed on the whole application rather than on the box, so the arrow keys reach the drawing
  // even while another widget of the window has the focus; eventFilter narrows it down.
  qApp->installEventFilter(this);
}

DrawingInput::~DrawingInput() {
  // qApp can already be gone during shutdown. Clearing the after-redraw hook keeps the panel from
  // calling into this object once it is destroyed.
  if (qApp != nullptr) qApp->removeEventFilter(this);
  parts_.panel.SetAfterRedraw({});
}

void DrawingInput::ApplyOptions(const OptionsBlock& options) {
  interaction_.SetSettings({options.NoMouse(), options.NormalCursor(), options.ShiftCursor(), options.ZoomScale(),
                            options.Color_RaverBand()});
}

void DrawingInput::SetListeners(Listeners listeners) {
  listeners_ = std::move(listeners);
  if (listeners_.coordinateText && !coordinateText_.empty()) listeners_.coordinateText(coordinateText_);
}

void DrawingInput::Arm(InteractionCommand command) { Apply(interaction_.Arm(command)); }

void DrawingInput::ToggleRuler() { Apply(interaction_.ToggleRuler()); }

void DrawingInput::SetRuler(const RulerVector& ruler) {
  interaction_.SetRuler(ruler);
  // Only the overlays change here; the picture is not redrawn.
  parts_.box.SetOverlay(interaction_.Overlays());
}

void DrawingInput::Guarded(const std::function<void()>& action) { GuardCore(parts_.ui, action); }

// The redraw comes before the overlays are set, so the box shows the current overlays over the
// rebuilt picture. An editor change blocks the gate's Drawing holder, or unblocks it and gives the
// editor the focus back.
void DrawingInput::Apply(const InteractionOutcome& outcome) {
  if (outcome.redraw) parts_.panel.Redraw();
  if (outcome.editorEnabled) {
    parts_.gate.SetBlocked(EditorHolder::Drawing, !*outcome.editorEnabled);
    if (*outcome.editorEnabled) parts_.editor.setFocus();
  }
  parts_.box.SetOverlay(interaction_.Overlays());
  if (outcome.coordinateText) {
    coordinateText_ = *outcome.coordinateText;
    if (listeners_.coordinateText) listeners_.coordinateText(coordinateText_);
  }
  if (outcome.rulerDialogShown && listeners_.rulerDialog) listeners_.rulerDialog(*outcome.rulerDialogShown);
  if (outcome.openPopupMenu && parts_.popup) {
    // At the keyboard cursor when it stands for the mouse.
    const PixelPoint at = interaction_.CursorPosition();
    // When the keyboard cursor is shown, its box pixel position is mapped to global coordinates;
    // otherwise the menu opens at the mouse pointer.
    parts_.popup(interaction_.KeyboardCursorShown() ? parts_.box.mapToGlobal(QPoint(at.x, at.y)) : QCursor::pos());
  }
}

bool DrawingInput::eventFilter(QObject* watched, QEvent* event) {
  // Mouse-less mode: while the drawing holds the keyboard cursor, the arrow
  // keys, Enter and Esc are its mouse; not while the drawing is hidden, and
  // Esc stops a run first.
  if (event->type() != QEvent::KeyPress || !interaction_.KeyboardCursorShown()) return false;
  // Only key presses aimed at a widget in the same top-level window as the box are taken; keys in
  // other windows and non-widget objects pass through.
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != parts_.box.window()) return false;
  if (!parts_.box.isVisible()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const auto drawingKey = DrawingKeyOf(key->key());
  // Esc during a run is not consumed, so it still reaches whatever stops the run.
  if (!drawingKey || (*drawingKey == DrawingKey::Escape && interaction_.RunActive())) return false;
  Guarded([&] { Apply(interaction_.KeyPress(*drawingKey, (key->modifiers() & Qt::ShiftModifier) != 0)); });
  // Returning true consumes the key, so the focused widget never sees it.
  return true;
}

}  // namespace osmet
