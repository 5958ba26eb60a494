#pragma once
// The mouse and, in mouse-less mode, the keys over the drawing area, fed to
// the drawing's interaction (zoom box, move, rotate, the drags with a
// modifier key, the pop-up menu); what the interaction answers is carried
// out here: a redraw, the pop-up menu, the editor taken or given back, the
// overlays over the picture; the ruler properties and the coordinate window
// hear of it through their listeners.

#include <QObject>
#include <QPoint>
#include <functional>
#include <string>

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

  // The windows that follow the interaction: the ruler properties are shown
  // or hidden with the ruler, the coordinate window gets the text of every
  // mouse move (Shift-JIS).
  struct Listeners {
    std::function<void(bool shown)> rulerDialog;
    std::function<void(const std::string& text)> coordinateText;
  };

  explicit DrawingInput(Parts parts);
  ~DrawingInput() override;

  // The coordinate listener is handed the last text at once, if there is one.
  void SetListeners(Listeners listeners);

  // NoMouse, NormalCursor, ShiftCursor, ZoomScale, Color_RaverBand.
  void ApplyOptions(const OptionsBlock& options);
  // "移動", "拡大枠", "回転".
  void Arm(InteractionCommand command);
  // "物差し(&M)": the ruler on or off.
  void ToggleRuler();
  // "適用" of the ruler properties: the ruler is drawn again with the new
  // vector where it was last.
  void SetRuler(const RulerVector& ruler);
  void SetRunActive(bool running) { interaction_.SetRunActive(running); }
  const DrawingInteraction& Interaction() const { return interaction_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Mouse and keys reach the core through here.
  void Guarded(const std::function<void()>& action);
  void Apply(const InteractionOutcome& outcome);

  Parts parts_;
  DrawingInteraction interaction_;
  Listeners listeners_;
  std::string coordinateText_;  // the last one, for a coordinate window shown later
};

}  // namespace osmet
