#pragma once
// The mouse and, in mouse-less mode, the keys over the drawing area, fed to
// the drawing's interaction (zoom box, move, rotate, the drags with a
// modifier key, the pop-up menu); what the interaction answers is carried
// out here: a redraw, the pop-up menu, the editor taken or given back, the
// overlays over the picture.

#include <QObject>
#include <QPoint>
#include <functional>

#include "base/ui.h"
#include "interp/machine_state.h"
#include "options/options_block.h"
#include "sim/interaction.h"

namespace osmet {

class DrawingBox;
class DrawingPanel;
class EditorGate;
class NcEditor;

class DrawingInput : public QObject {
 public:
  struct Parts {
    DrawingBox& box;
    DrawingPanel& panel;
    NcEditor& editor;
    EditorGate& gate;
    const MachineState& state;  // the coordinate window's offsets
    Ui& ui;
    std::function<void(const QPoint& globalPosition)> popup;
  };

  explicit DrawingInput(Parts parts);
  ~DrawingInput() override;

  // NoMouse, NormalCursor, ShiftCursor, ZoomScale, Color_RaverBand.
  void ApplyOptions(const OptionsBlock& options);
  // "移動", "拡大枠", "回転".
  void Arm(InteractionCommand command);
  void SetRunActive(bool running) { interaction_.SetRunActive(running); }
  const DrawingInteraction& Interaction() const { return interaction_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Apply(const InteractionOutcome& outcome);

  Parts parts_;
  DrawingInteraction interaction_;
};

}  // namespace osmet
