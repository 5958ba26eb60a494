#pragma once
// SIGTERM, SIGINT and SIGHUP (a logout, `kill`, Ctrl+C in the terminal) ask
// the window to close as the user would: the close query runs, so a changed
// document is offered for saving and the options and offset data are
// written. A second signal while that is under way ends the program at once.

#include <QObject>
#include <QSocketNotifier>

namespace osmet {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  // One instance per process; the handlers stay installed until it goes.
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 Q_SIGNALS:
  void closeRequested();

 private:
  void Received();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace osmet
