#pragma once
// The ruler ("物差し"), its properties window and the coordinate window
// ("座標値"), wired to the drawing's interaction.

#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "base/messages.h"

namespace osmet {

class CommandActions;
class CommandRegistry;
class CoordinateWindow;
class DrawingInput;
class RulerDialog;

class InteractionCommands {
 public:
  struct Parts {
    QWidget& window;       // the dialogs' owner, placed by its frame
    QWidget& drawingHost;  // the ruler's window goes just below its top
    DrawingInput& input;
    CommandActions& commands;
    // A dialog's caption, as the caption file may name it.
    std::function<QString(std::string_view dialog, MsgId standard)> caption;
  };

  explicit InteractionCommands(Parts parts);

  void Register(CommandRegistry& registry);

  // "物差しのﾌﾟﾛﾊﾟﾃｨ(&P)..." only while the ruler is on.
  void EnableRulerProperties();

 private:
  void ToggleRuler();
  void ShowRulerDialog();
  void ShowCoordinateWindow();
  // The interaction tells the two windows what to show.
  void Listen();

  Parts parts_;
  RulerDialog* rulerDialog_;
  CoordinateWindow* coordinateWindow_;
};

}  // namespace osmet
