#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include "window/main_window.h"

namespace twinlark::testing {

// Runs the event loop until the shown window has drawn its first frame and done what follows
// it (the window icon comes last of all); false if that takes more than five seconds.
inline bool WaitForFirstFrame(MainWindow& window) {
  const QDeadlineTimer deadline(5000);
  while (window.windowIcon().isNull() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return !window.windowIcon().isNull();
}

}  // namespace twinlark::testing
