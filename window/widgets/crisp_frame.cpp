/*
 * Maps a rectangle to the device pixels its fill covers, then paints the chosen edges as solid
 * bars inside them, with the painter switched to device coordinates.
 */
#include "window/widgets/crisp_frame.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <algorithm>

namespace twinlark {

// A widget that ends at 385.5 covers the pixel 385, and so must its frame.
QRect DeviceFillRect(const QTransform& device, const QRect& rect) {
  const QRectF mapped = device.mapRect(QRectF(rect));
  const QPoint topLeft(qRound(mapped.left()), qRound(mapped.top()));
  // At ratio 1.5 a rect from 0 to 257 ends at 385.5, which rounds to 386, so 385 is its last
  // pixel.
  const QPoint end(qRound(mapped.right()), qRound(mapped.bottom()));  // one past the last
  return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

void DrawCrispEdges(QPainter& painter, const QRect& rect, const QColor& colour, Qt::Edges edges) {
  const QTransform device = painter.deviceTransform();
  const QRect pixels = DeviceFillRect(device, rect);
  if (pixels.isEmpty())
    return;
  const int left = pixels.left();
  const int top = pixels.top();
  const int right = left + pixels.width();
  const int bottom = top + pixels.height();
  // Ratio 1.5 gives 2 pixels and 1.25 gives 1; a scale below one half would round to 0, hence the
  // floor of 1.
  const int thick = std::max(1, qRound(std::max(device.m11(), device.m22())));
  const int width = right - left;
  const int height = bottom - top;

  painter.save();
  // Device pixels from here on: the world transform undoes the widget's offset and ratio.
  painter.setWorldTransform(device.inverted() * painter.worldTransform());
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (edges & Qt::TopEdge)
    painter.fillRect(QRect(left, top, width, std::min(thick, height)), colour);
  // Where the rect is thinner than the line, max and min keep the bar inside it: height 1 with
  // thick 2 starts at top and is 1 high.
  if (edges & Qt::BottomEdge)
    painter.fillRect(QRect(left, std::max(top, bottom - thick), width, std::min(thick, height)),
                     colour);
  if (edges & Qt::LeftEdge)
    painter.fillRect(QRect(left, top, std::min(thick, width), height), colour);
  if (edges & Qt::RightEdge)
    painter.fillRect(QRect(std::max(left, right - thick), top, std::min(thick, width), height),
                     colour);
  painter.restore();
}

}  // namespace twinlark
