#include "window/board/cell_picture.h"

#include <QCoreApplication>
#include <QEvent>

namespace twinlark {

CellPicture::CellPicture(QWidget* parent) : QLabel(parent) {
  setScaledContents(true);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CellPicture::ShowWidget() {
  QLabel::setVisible(true);
}

void CellPicture::setVisible(bool visible) {
  if (visible != hidden_)
    return;
  hidden_ = !visible;
  setAttribute(Qt::WA_TransparentForMouseEvents, hidden_);
  update();
  QEvent changed(visible ? QEvent::ShowToParent : QEvent::HideToParent);
  QCoreApplication::sendEvent(this, &changed);
}

void CellPicture::paintEvent(QPaintEvent* event) {
  if (!hidden_)
    QLabel::paintEvent(event);
}

}  // namespace twinlark
