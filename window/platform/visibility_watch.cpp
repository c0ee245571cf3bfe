/*
 * Passes a widget's show and hide events to one callback as true or false.
 */
#include "window/platform/visibility_watch.h"

#include <QEvent>
#include <QWidget>

namespace twinlark {

VisibilityWatch::VisibilityWatch(QWidget& widget, std::function<void(bool shown)> changed)
    : changed_(std::move(changed)) {
  widget.installEventFilter(this);
}

bool VisibilityWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    changed_(true);
  else if (event->type() == QEvent::Hide)
    changed_(false);
  // The base filter returns false, so the widget still handles the event itself.
  return QObject::eventFilter(watched, event);
}

}  // namespace twinlark
