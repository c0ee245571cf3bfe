#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace twinlark {

// Tells when a widget is shown on screen and when it is hidden, itself or with what holds it.
// Owned apart from the widget, so that its end silences it before what it calls goes.
class VisibilityWatch final : public QObject {
 public:
  VisibilityWatch(QWidget& widget, std::function<void(bool shown)> changed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(bool)> changed_;
};

}  // namespace twinlark
