#include "gui/base/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <stdexcept>

namespace osmet {
namespace {

constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: the handler only writes a byte; the event loop reads it.
std::array<int, 2> pipeEnds = {-1, -1};
std::atomic<bool> closing{false};

extern "C" void OnTerminationSignal(int signalNumber) {
  if (closing.exchange(true)) {
    // Asked twice: the close query is not answered, so end as asked.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
    return;
  }
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
  if (::pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("pipe2 failed");
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::Received);
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  for (const int number : kSignals) std::signal(number, SIG_DFL);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  pipeEnds = {-1, -1};
  closing = false;
}

void TerminationSignals::Received() {
  char byte = 0;
  while (::read(pipeEnds[0], &byte, 1) == 1) {
  }
  Q_EMIT closeRequested();
  // The close query was answered with Cancel: the next signal asks again.
  closing = false;
}

}  // namespace osmet
