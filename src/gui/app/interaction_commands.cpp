/*
 * Connects the ruler, its properties dialog and the coordinate window to the drawing's input, and
 * registers the three menu commands that act on them. The constructor creates both windows with
 * the main window as parent and hooks the input's listeners. Through those listeners the
 * interaction can open or hide the ruler dialog and push coordinate text. The properties item
 * starts disabled and is re-enabled only from the ruler item's check state.
 */
#include "gui/app/interaction_commands.h"

#include "gui/app/command_actions.h"
#include "gui/app/command_registry.h"
#include "gui/app/coordinate_window.h"
#include "gui/app/drawing_input.h"
#include "gui/app/ruler_dialog.h"

namespace osmet {

InteractionCommands::InteractionCommands(Parts parts)
    : parts_(std::move(parts)),
      rulerDialog_(new RulerDialog(&parts_.window, [this](const RulerVector& ruler) { parts_.input.SetRuler(ruler); })),
      coordinateWindow_(new CoordinateWindow(&parts_.window)) {
  Listen();
  // Starts disabled because the ruler item starts unchecked; EnableRulerProperties keeps the two
  // in step afterwards.
  parts_.commands.SetEnabled("MejerProp", false);
}

void InteractionCommands::Register(CommandRegistry& registry) {
  static constexpr FeatureCommand<InteractionCommands> kCommands[] = {
      {"Mejer", &InteractionCommands::ToggleRuler},
      {"MejerProp", &InteractionCommands::ShowRulerDialog},
      {"ByougaPoint", &InteractionCommands::ShowCoordinateWindow},
  };
  RegisterTable(registry, *this, kCommands);
}

void InteractionCommands::Listen() {
  parts_.input.SetListeners({
      [this](bool shown) {
        if (shown) {
          ShowRulerDialog();
        } else {
          rulerDialog_->hide();
        }
      },
      [this](const std::string& text) { coordinateWindow_->SetText(text); },
  });
}

void InteractionCommands::ToggleRuler() {
  parts_.input.ToggleRuler();
  // The check is read back from the interaction's state after the toggle rather than flipped
  // locally, so it cannot drift from the input; only a state of 1 checks the item.
  parts_.commands.SetChecked("Mejer", parts_.input.Interaction().RulerState() == 1);
  EnableRulerProperties();
}

void InteractionCommands::EnableRulerProperties() {
  parts_.commands.SetEnabled("MejerProp", parts_.commands.IsChecked("Mejer"));
}

void InteractionCommands::ShowRulerDialog() {
  rulerDialog_->ShowBy(parts_.caption("TMejerPropDlg", MsgId::RulerDialogCaption), parts_.window.frameGeometry(),
                       parts_.drawingHost.mapToGlobal(QPoint(0, 0)).y());
}

void InteractionCommands::ShowCoordinateWindow() {
  coordinateWindow_->ShowCentredOn(parts_.caption("TPPos", MsgId::CoordinateWindowCaption),
                                   parts_.window.frameGeometry());
}

}  // namespace osmet
