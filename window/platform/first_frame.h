#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace twinlark {

// Work that the first frame does not show waits for it: once the window has painted for the
// first time, the work runs when the event loop next has nothing to do. The window thus comes
// on screen as soon as it can, and nothing is put off for longer than that paint. Work that
// changes what is on screen but shows nothing new runs just before that paint instead, once
// the window is shown, so that its widgets are in the first frame and need no second one.
class FirstFrameWatch : public QObject {
  Q_OBJECT

 public:
  FirstFrameWatch(QWidget& window, std::function<void()> beforePaint,
                  std::function<void()> afterPaint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  std::function<void()> before_;
  std::function<void()> after_;
};

}  // namespace twinlark
