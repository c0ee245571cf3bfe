/*
 * Carries a signal out of its handler to the event loop: a byte through a pipe wakes a notifier,
 * which closes the window. The pipe is file-wide because a handler receives no object.
 */
#include "app/close_on_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace twinlark {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};

// One set of handlers per process, as there is one window.
int pipeEnds[2] = {-1, -1};

void OnSignal(int) {
  // The write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a close to come.
  [[maybe_unused]] const ssize_t wrote = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

CloseOnSignals::CloseOnSignals(QWidget& window) : window_(window) {
  // Non-blocking ends keep the handler from stalling and let the drain in Arrived stop.
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
    return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignals::Arrived);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals)
    ::sigaction(signal, &action, nullptr);
}

CloseOnSignals::~CloseOnSignals() {
  if (notifier_ == nullptr)
    return;
  // Handlers go first, so that none writes to a closed pipe.
  for (const int signal : kSignals)
    std::signal(signal, SIG_DFL);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

void CloseOnSignals::Arrived() {
  char bytes[64];
  while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
  window_.close();
}

}  // namespace twinlark
