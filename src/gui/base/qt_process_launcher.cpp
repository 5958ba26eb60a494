/*
 * Starts a program with its arguments through QProcess, either detached or waited for in a local
 * event loop that ends when the program finishes or fails to start.
 */
#include "gui/base/qt_process_launcher.h"

#include <QEventLoop>
#include <QProcess>
#include <QStringList>

#include "gui/base/qt_text.h"

namespace osmet {

bool QtProcessLauncher::Start(const std::string& program, const std::vector<std::string>& arguments, bool wait) {
  if (program.empty()) return false;
  QStringList list;
  for (const std::string& argument : arguments) list << QStringFromPath(argument);
  // When not waiting, true only means the process started; nothing follows it afterwards.
  if (!wait) return QProcess::startDetached(QStringFromPath(program), list);

  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setInputChannelMode(QProcess::ForwardedInputChannel);
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  // errorOccurred also fires for crashes and read or write errors; the loop ends only on a failed
  // start or once the process has stopped.
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart || process.state() == QProcess::NotRunning) loop.quit();
  });
  process.start(QStringFromPath(program), list);
  if (!process.waitForStarted()) return false;
  // The loop is entered only while the process runs, because a quit sent before exec does not stop
  // a later exec.
  if (process.state() != QProcess::NotRunning) loop.exec();
  return true;
}

}  // namespace osmet
