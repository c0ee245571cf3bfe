#include "window/board/cell_picture.h"

#include <QCoreApplication>
#include <QEvent>

namespace twinlark {

CellPicture::CellPicture(QWidget* parent) : QLabel(parent) {
  setScaledContents(true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setUpdatesEnabled(false);
}

void CellPicture::ShowWidget() {
  QLabel::setVisible(true);
}

void CellPicture::setVisible(bool visible) {
  if (visible != hidden_)
    return;
  hidden_ = !visible;
  setAttribute(Qt::WA_TransparentForMouseEvents, hidden_);
  // Its place is repainted as it goes, and as it comes back, when updates are enabled; while
  // hidden, a new picture repaints nothing, as for a hidden widget.
  if (hidden_)
    update();
  setUpdatesEnabled(visible);
  QEvent changed(visible ? QEvent::ShowToParent : QEvent::HideToParent);
  QCoreApplication::sendEvent(this, &changed);
}

void CellPicture::paintEvent(QPaintEvent* event) {
  if (!hidden_)
    QLabel::paintEvent(event);
}

}  // namespace twinlark
