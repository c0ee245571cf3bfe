#pragma once

#include <QColor>
#include <QRect>
#include <Qt>

class QPainter;
class QTransform;

namespace twinlark {

// The device pixels that a fill of `rect` covers under the painter's `device` transform: Qt's
// raster fills and the widgets' clip regions round each edge to the nearest pixel boundary, a
// half upward.
QRect DeviceFillRect(const QTransform& device, const QRect& rect);

// Draws the chosen edges of `rect` (in the painter's coordinates) in whole device pixels: each
// edge is the device pixel ratio rounded to whole pixels thick (at least one) and lies on the
// outermost device pixels that a fill of `rect` covers. A 1 px line scaled by 1.5 falls between
// pixel rows and may vanish; these edges stay whole at every ratio.
void DrawCrispEdges(QPainter& painter, const QRect& rect, const QColor& colour,
                    Qt::Edges edges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

}  // namespace twinlark
