#include "xpcmdbutton/focus_mark.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>

namespace twinlark {

FocusMark::FocusMark(QWidget* button) : QWidget(button), button_(*button) {
  setObjectName(QStringLiteral("focus_mark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(button_.rect());
  button_.installEventFilter(this);
  hide();
}

bool FocusMark::shown() const {
  return !isHidden();
}

bool FocusMark::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::MouseFocusReason)
        marked_ = false;
      else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        marked_ = true;
      setVisible(marked_);
      raise();
      break;
    }
    case QEvent::FocusOut:
      hide();
      break;
    case QEvent::Resize:
      setGeometry(button_.rect());
      break;
    case QEvent::ChildAdded:
      raise();
      break;
    default:
      break;
  }
  return false;
}

void FocusMark::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  const qreal line = ratio > 1.0 ? 2.0 / ratio : 1.0;
  QPen pen(Qt::black, line, Qt::CustomDashLine, Qt::FlatCap);
  pen.setDashPattern({1.0, 1.0});
  painter.setPen(pen);
  const qreal half = line / 2.0;
  painter.drawRect(
      QRectF(rect()).adjusted(kInset + half, kInset + half, -kInset - half, -kInset - half));
}

}  // namespace twinlark
