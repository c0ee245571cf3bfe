#include "window/platform/ratio_watch.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace twinlark {

RatioWatch::RatioWatch(QWidget& window, qreal ratio, std::function<void(qreal)> changed)
    : window_(window), ratio_(ratio), changed_(std::move(changed)) {
  window_.installEventFilter(this);
}

bool RatioWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_)
    return false;
  switch (event->type()) {
    // The window's system window exists from its first show on; it may open on another screen
    // than the one the pictures were made for.
    case QEvent::Show:
    case QEvent::WinIdChange:
      if (!connected_ && window_.windowHandle() != nullptr) {
        connect(window_.windowHandle(), &QWindow::screenChanged, this, &RatioWatch::Check);
        connected_ = true;
      }
      Check();
      break;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
      Check();
      break;
#endif
    default:
      break;
  }
  return false;
}

void RatioWatch::Check() {
  const qreal ratio = window_.devicePixelRatioF();
  if (qFuzzyCompare(ratio, ratio_))
    return;
  ratio_ = ratio;
  changed_(ratio);
}

}  // namespace twinlark
