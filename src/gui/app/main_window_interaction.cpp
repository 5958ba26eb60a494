// The ruler ("物差し"), its properties, the coordinate window and the
// window-level rules for the wheel and the editor panel's width in
// mouse-less mode, wired to the drawing's interaction.

#include <QMenu>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "gui/app/command_actions.h"
#include "gui/app/coordinate_window.h"
#include "gui/app/drawing_input.h"
#include "gui/app/main_window.h"
#include "gui/app/panel_host.h"
#include "gui/app/ruler_dialog.h"
#include "gui/app/window_keys.h"
#include "gui/base/qt_text.h"

namespace osmet {

void OsmetMainWindow::RegisterInteractionCommands() {
  new WindowKeys({*this, *editor_, *editorGate_, *splitter_, bench_.Op()});

  // The caption file may name the dialogs otherwise.
  const auto caption = [this](std::string_view dialog, MsgId standard) {
    const std::string& named = DialogCaption(dialog);
    return QStringFromSjis(named.empty() ? MessageText(standard) : named);
  };
  auto* rulerDialog = new RulerDialog(this, [this](const RulerVector& ruler) {
    if (drawingInput_ != nullptr) drawingInput_->SetRuler(ruler);
  });
  auto* coordinateWindow = new CoordinateWindow(this);
  const auto showRulerDialog = [this, rulerDialog, caption] {
    rulerDialog->ShowBy(caption("TMejerPropDlg", MsgId::RulerDialogCaption), frameGeometry(),
                        drawingHost_->mapToGlobal(QPoint(0, 0)).y());
  };
  // The interaction exists once the window has started: it is told of its
  // listeners when one of these items is first chosen (and again later).
  const auto listen = [this, rulerDialog, coordinateWindow, showRulerDialog] {
    drawingInput_->SetListeners({
        [rulerDialog, showRulerDialog](bool shown) {
          if (shown) {
            showRulerDialog();
          } else {
            rulerDialog->hide();
          }
        },
        [coordinateWindow](const std::string& text) { coordinateWindow->SetText(text); },
    });
  };
  const auto enableRulerProperties = [this] { SetCommandEnabled("MejerProp", commands_->IsChecked("Mejer")); };

  Handle("Mejer", [this, listen, enableRulerProperties] {
    listen();
    drawingInput_->ToggleRuler();
    commands_->SetChecked("Mejer", drawingInput_->Interaction().RulerState() == 1);
    enableRulerProperties();
  });
  Handle("MejerProp", showRulerDialog);
  Handle("ByougaPoint", [this, listen, coordinateWindow, caption] {
    listen();
    coordinateWindow->ShowCentredOn(caption("TPPos", MsgId::CoordinateWindowCaption), frameGeometry());
  });
  commands_->SetEnabled("MejerProp", false);
  connect(commands_->Menu("OptionMenu"), &QMenu::aboutToShow, this, enableRulerProperties);
}

}  // namespace osmet
