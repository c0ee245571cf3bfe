#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

namespace twinlark::testing {

// Runs the event loop until it has nothing left to do now: no posted event, no timer due and no
// event of the window system waiting. A sentinel posted last must come back through a queue
// that delivered nothing else, nor anything in the pass after it, where timers put off behind
// posted events run. What "nothing happened" checks wait for: as long as the work takes, on a
// loaded machine too, and no longer. False if the loop is still busy at the deadline.
inline bool ProcessUntilIdle(QDeadlineTimer deadline = QDeadlineTimer(30000)) {
  class Counter final : public QObject {
   public:
    int delivered = 0;

   protected:
    bool eventFilter(QObject*, QEvent*) override {
      ++delivered;
      return false;
    }
  } counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  bool idle = false;
  while (!idle && !deadline.hasExpired()) {
    counter.delivered = 0;
    bool back = false;
    QMetaObject::invokeMethod(
        &counter, [&back] { back = true; }, Qt::QueuedConnection);
    while (!back && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    idle = back && counter.delivered == 1;
  }
  QCoreApplication::instance()->removeEventFilter(&counter);
  return idle;
}

}  // namespace twinlark::testing
