/*
 * Paints an optional fill, then an optional border over it.
 */
#include "window/widgets/shape.h"

#include <QPainter>

#include "window/widgets/crisp_frame.h"

namespace twinlark {

Shape::Shape(const QColor& border, const QColor& fill, QWidget* parent)
    : QWidget(parent), border_(border), fill_(fill) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (fill_.isValid())
    painter.fillRect(rect(), fill_);
  // A widget without size needs no check here: DrawCrispEdges returns when the rect covers no
  // pixels.
  if (border_.isValid())
    DrawCrispEdges(painter, rect(), border_);
}

}  // namespace twinlark
