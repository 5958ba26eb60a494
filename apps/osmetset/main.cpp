// OsmetSet: the settings program. MENU-STREAM-FILE [PARAMETER-FILE]
//
// The workbench starts it with the menu stream of its main menu and the
// parameter file it runs on; without an existing first argument it only
// says "Osmet から起動して下さい！" and ends with status 1, writing nothing.

#include <QApplication>
#include <QStringList>
#include <iostream>
#include <optional>
#include <string>

#include "base/errors.h"
#include "base/messages.h"
#include "base/program_folder.h"
#include "gui/base/qt_text.h"
#include "gui/base/qt_ui.h"
#include "settings/settings_choosers.h"
#include "settings/settings_model.h"
#include "settings/settings_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("osmetset"));
  QApplication::setApplicationVersion(QStringLiteral(OSMET_VERSION));

  osmet::QtUi ui;
  const QStringList arguments = QApplication::arguments().mid(1);
  const std::optional<std::string> menuStream =
      arguments.isEmpty() ? std::nullopt : std::optional(osmet::PathFromQString(arguments[0]));
  if (!menuStream || !osmet::FileExists(*menuStream)) {
    std::cerr << osmet::MessageTextUtf8(osmet::MsgId::StartFromOsmet) << '\n';
    ui.ShowMessage(osmet::MessageKind::Error, osmet::MessageText(osmet::MsgId::StartFromOsmet),
                   osmet::MessageButtons::Ok, {});
    return 1;
  }
  std::optional<std::string> parameterFile;
  if (arguments.size() > 1) parameterFile = osmet::PathFromQString(arguments[1]);

  std::string programFolder;
  try {
    programFolder = osmet::ProgramFolder();
  } catch (const osmet::Error& error) {
    ui.ShowMessage(osmet::MessageKind::Error, error.Text(), osmet::MessageButtons::Ok, {});
    return 1;
  }
  osmet::SettingsModel model(osmet::ResolveSettingsPaths(programFolder, parameterFile), ui);
  model.Load();
  model.SetMenu(osmet::ReadMenuStreamFile(*menuStream));
  osmet::QtSettingsChoosers choosers;
  osmet::SettingsWindow window(model, ui, choosers);
  ui.SetParent(&window);
  window.show();
  window.exec();
  return 0;
}
