#include "window/widgets/crisp_frame.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <algorithm>

namespace twinlark {

namespace {

// The first device pixel at or after `edge` that a fill covers. Qt's raster fills and the
// widgets' clip regions round an edge to the nearest pixel boundary, a half upward: a widget
// that ends at 385.5 covers the pixel 385, and so must its frame.
int FirstPixel(qreal edge) {
  return qRound(edge);
}

}  // namespace

void DrawCrispEdges(QPainter& painter, const QRect& rect, const QColor& colour, Qt::Edges edges) {
  const QTransform device = painter.deviceTransform();
  const QRectF mapped = device.mapRect(QRectF(rect));
  const int left = FirstPixel(mapped.left());
  const int top = FirstPixel(mapped.top());
  const int right = FirstPixel(mapped.right());  // one past the last
  const int bottom = FirstPixel(mapped.bottom());
  if (right <= left || bottom <= top)
    return;
  const int thick = std::max(1, qRound(std::max(device.m11(), device.m22())));
  const int width = right - left;
  const int height = bottom - top;

  painter.save();
  // Device pixels from here on: the world transform undoes the widget's offset and ratio.
  painter.setWorldTransform(device.inverted() * painter.worldTransform());
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (edges & Qt::TopEdge)
    painter.fillRect(QRect(left, top, width, std::min(thick, height)), colour);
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
