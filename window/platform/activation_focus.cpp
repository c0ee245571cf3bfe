/*
 * Waits for the window's first activation, calls refocus_ once and lets every event pass on.
 */
#include "window/platform/activation_focus.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace twinlark {

ActivationFocus::ActivationFocus(QWidget& window, std::function<void(QWidget*)> refocus,
                                 QObject* parent)
    : QObject(parent), window_(window), refocus_(std::move(refocus)) {
  window_.installEventFilter(this);
}

bool ActivationFocus::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::WindowActivate) {
    // Removed before the call, so an activation during refocus_ cannot run it again.
    window_.removeEventFilter(this);
    // The argument is null when no widget in the window has taken the focus.
    refocus_(window_.focusWidget());
  }
  return false;
}

}  // namespace twinlark
