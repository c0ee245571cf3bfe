/*
 * Turns left-button presses and releases on the watched widgets into clicked signals: a press
 * stores its widget in pressed_, which the next left release compares and clears.
 */
#include "window/widgets/clicks.h"

#include <QMouseEvent>
#include <QWidget>

namespace twinlark {

ClickWatcher::ClickWatcher(QObject* parent) : QObject(parent) {}

void ClickWatcher::Watch(QWidget* widget, int index) {
  indices_.insert(widget, index);
  widget->installEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject* watched, QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton)
    return false;
  if (type != QEvent::MouseButtonRelease) {
    pressed_ = watched;
    return false;
  }
  // Qt sends the release to the widget that took the press even when the pointer has left it, so
  // the position is tested too.
  const bool inside = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
  const bool click = pressed_ == watched && inside;
  pressed_ = nullptr;
  if (click)
    emit clicked(indices_.value(watched));
  return false;
}

}  // namespace twinlark
