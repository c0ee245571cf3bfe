/*
 * Paints a rectangle that ignores the mouse: the fill first, then the border over its rim.
 */
#include "window/shape.h"

#include <QPainter>

namespace twinlark {

Shape::Shape(const QColor& border, const QColor& fill, QWidget* parent)
    : QWidget(parent), border_(border), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill_.isValid())
    painter.fillRect(rect(), fill_);
  if (border_.isValid() && width() > 0 && height() > 0) {
    painter.setPen(QPen(border_, 1));
    painter.setBrush(Qt::NoBrush);
    // A 1 px pen draws one pixel past the rectangle's size, so a width of 10 is passed as 9 to
    // cover x 0 to 9.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

}  // namespace twinlark
