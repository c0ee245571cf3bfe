#include "window/platform/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace twinlark {

FirstFrameWatch::FirstFrameWatch(QWidget& window, std::function<void()> work)
    : QObject(&window), window_(window), work_(std::move(work)) {
  window_.installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Paint && work_) {
    window_.removeEventFilter(this);
    // Posted from inside the paint, it runs after the whole frame has gone to the screen.
    QTimer::singleShot(0, this, [work = std::move(work_)] { work(); });
    work_ = nullptr;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace twinlark
