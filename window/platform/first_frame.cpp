#include "window/platform/first_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace twinlark {

FirstFrameWatch::FirstFrameWatch(QWidget& window, std::function<void()> beforePaint,
                                 std::function<void()> afterPaint)
    : QObject(&window),
      window_(window),
      before_(std::move(beforePaint)),
      after_(std::move(afterPaint)) {
  window_.installEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_)
    return QObject::eventFilter(watched, event);
  // The window paints its backing store on an update request: what changes here joins the
  // region it is about to paint.
  if (event->type() == QEvent::UpdateRequest && before_)
    std::exchange(before_, nullptr)();
  if (event->type() == QEvent::Paint && after_) {
    window_.removeEventFilter(this);
    before_ = nullptr;
    // Posted from inside the paint, it runs after the whole frame has gone to the screen.
    QTimer::singleShot(0, this, std::exchange(after_, nullptr));
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace twinlark
