#pragma once
// The alphanumeric key (英数) of a Japanese keyboard in the main window asks
// for the dump of the interpreter's nesting counters (app/nesting_dump.h).
// The key is seen before any widget of the window and goes no further; every
// other key passes untouched.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace osmet {

class NestingDumpKey : public QObject {
 public:
  // Watches the key presses of `window` and its children; `dump` writes the
  // dump.
  NestingDumpKey(QWidget* window, std::function<void()> dump);
  ~NestingDumpKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  std::function<void()> dump_;
};

}  // namespace osmet
