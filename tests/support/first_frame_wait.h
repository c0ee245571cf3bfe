#pragma once

#include <QTest>

#include "tests/support/idle_loop.h"
#include "window/main_window.h"

namespace twinlark::testing {

// Runs the event loop until the shown window has drawn its first frame and done what follows
// it: the window icon comes last of all, then the loop is idle. False if that has not come
// within 30 seconds, long enough for a loaded machine and a sanitizer build.
inline bool WaitForFirstFrame(MainWindow& window) {
  return QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }, 30000) &&
         ProcessUntilIdle();
}

}  // namespace twinlark::testing
