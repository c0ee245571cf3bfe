#pragma once

#include <QColor>
#include <QRect>
#include <Qt>

class QPainter;

namespace twinlark {

// Draws the chosen edges of `rect` (in the painter's coordinates) in whole device pixels: each
// edge is the device pixel ratio rounded to whole pixels thick (at least one) and lies on the
// outermost device pixels that a fill of `rect` covers. A 1 px line scaled by 1.5 falls between
// pixel rows and may vanish; these edges stay whole at every ratio.
void DrawCrispEdges(QPainter& painter, const QRect& rect, const QColor& colour,
                    Qt::Edges edges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);

}  // namespace twinlark
