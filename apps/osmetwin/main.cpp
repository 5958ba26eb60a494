// OsmetWin: the workbench window. [parameter file ".prm"] [NC file]

#include <QApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/program_folder.h"
#include "gui/app/main_window.h"
#include "gui/base/key_state.h"
#include "gui/base/qt_process_launcher.h"
#include "gui/base/qt_text.h"
#include "gui/base/qt_translations.h"
#include "gui/base/qt_ui.h"
#include "gui/base/termination_signals.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("osmetwin"));
  QApplication::setApplicationVersion(QStringLiteral(OSMET_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("osmetwin"));
  // This is held as a local, so it lives until QApplication::exec returns.
  const osmet::QtTranslations translations;

  // The key tracker is declared before the Ui that takes its address, so it is destroyed after it.
  osmet::KeyStateTracker keys;
  osmet::QtUi ui(&keys);
  osmet::QtProcessLauncher launcher;

  osmet::WorkbenchEnvironment environment;
  // If the program folder cannot be found, the error is shown and the program ends with status 1,
  // before any window exists.
  try {
    environment.programFolder = osmet::ProgramFolder();
  } catch (const osmet::Error& error) {
    ui.ShowMessage(osmet::MessageKind::Error, error.Text(), osmet::MessageButtons::Ok, {});
    return 1;
  }
  // mid(1) drops the program's own name, so only the user's arguments are passed on.
  const QStringList arguments = QApplication::arguments().mid(1);
  for (const QString& argument : arguments) environment.arguments.push_back(osmet::PathFromQString(argument));
  // The settings program is looked for beside the workbench executable, in the same directory.
  environment.settingsProgram = osmet::PathFromQString(QApplication::applicationDirPath() + "/osmetset");
  environment.workbenchProgram = osmet::PathFromQString(QApplication::applicationFilePath());

  osmet::OsmetMainWindow window(environment, ui, launcher);
  ui.SetParent(&window);
  // If StartUp asks to terminate, the program ends with status 0 and the window is never shown.
  if (window.StartUp() == osmet::OsmetMainWindow::StartOutcome::Terminate) return 0;
  // Termination signals are set up only once startup has chosen to run; a close request then goes
  // through the window's normal close.
  osmet::TerminationSignals termination;
  QObject::connect(&termination, &osmet::TerminationSignals::closeRequested, &window, &QWidget::close);
  window.show();
  return QApplication::exec();
}
