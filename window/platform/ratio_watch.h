#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace twinlark {

// Watches a window's device pixel ratio and reports each change: a move to a screen of another
// scale (the window's screenChanged), or a new ratio of the screen it is on where Qt tells of
// one. changed gets the new ratio once per change.
class RatioWatch : public QObject {
  Q_OBJECT

 public:
  // ratio is the ratio the window's pictures were made for; window must outlive the watch.
  RatioWatch(QWidget& window, qreal ratio, std::function<void(qreal)> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Check();

  QWidget& window_;
  qreal ratio_;
  std::function<void(qreal)> changed_;
  bool connected_ = false;
};

}  // namespace twinlark
