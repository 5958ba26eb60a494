// A termination signal becomes a close request in the event loop; a close
// query answered with Cancel leaves the next signal to ask again.

#include "gui/base/termination_signals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

namespace osmet {
namespace {

int RequestsAfter(TerminationSignals& signals, int signalNumber) {
  int requests = 0;
  const auto connection =
      QObject::connect(&signals, &TerminationSignals::closeRequested, [&requests] { ++requests; });
  std::raise(signalNumber);
  QCoreApplication::processEvents();
  QObject::disconnect(connection);
  return requests;
}

TEST(TerminationSignalsTest, EachSignalAsksTheWindowToCloseOnceThroughTheEventLoop) {
  TerminationSignals signals;
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) EXPECT_EQ(RequestsAfter(signals, number), 1) << number;
}

}  // namespace
}  // namespace osmet
