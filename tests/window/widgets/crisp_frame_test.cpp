#include "window/widgets/crisp_frame.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <functional>

namespace twinlark {
namespace {

constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kNavy = qRgb(0x00, 0x00, 0x80);

// A picture of the window's size at `ratio` after `paint` ran on it, in window coordinates.
QImage Painted(qreal ratio, const std::function<void(QPainter&)>& paint) {
  QImage image(qCeil(260 * ratio), qCeil(270 * ratio), QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setDevicePixelRatio(ratio);
  QPainter painter(&image);
  paint(painter);
  return image;
}

struct Place {
  const char* what;
  QPoint offset;  // of the widget in the window
  QRect rect;     // in the widget
};

// The status bar's frame and time box and the records highlight, with the menu bar of 18 px
// above them: at 1.5 their edges fall on half device pixels, the time box's right one on the
// window's last column.
const Place kPlaces[] = {
    {"Shape1", {0, 243}, {0, 0, 225, 17}},
    {"thetime", {224, 243}, {0, 0, 33, 17}},
    {"Shape2", {56, 58}, {0, 0, 193, 17}},
    {"menu bar", {0, 0}, {0, 0, 257, 18}},
};

// Each edge lies on the outermost pixels that a fill of the same rectangle covers, whole and
// round(ratio) device pixels thick, and nothing is drawn outside that fill: a frame neither
// leaves a strip of its fill outside it nor loses a row to its widget's clip.
TEST(CrispFrameTest, EdgesLieOnTheOuterPixelsOfTheFillAtEveryRatio) {
  for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    for (const Place& place : kPlaces) {
      SCOPED_TRACE(::testing::Message() << place.what << " at " << ratio);
      const auto at = [&place](QPainter& painter) { painter.translate(place.offset); };
      const QImage fill = Painted(ratio, [&](QPainter& painter) {
        at(painter);
        painter.fillRect(place.rect, QColor(kNavy));
      });
      const QImage edges = Painted(ratio, [&](QPainter& painter) {
        at(painter);
        DrawCrispEdges(painter, place.rect, QColor(kNavy));
      });
      int left = fill.width(), top = fill.height(), right = -1, bottom = -1;
      for (int y = 0; y < fill.height(); ++y) {
        for (int x = 0; x < fill.width(); ++x) {
          if (fill.pixel(x, y) != kNavy)
            continue;
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
      ASSERT_LE(left, right);
      const int thick = qRound(ratio);
      for (int y = 0; y < edges.height(); ++y) {
        for (int x = 0; x < edges.width(); ++x) {
          const bool inFill = x >= left && x <= right && y >= top && y <= bottom;
          const bool onEdge = inFill && (x < left + thick || x > right - thick || y < top + thick ||
                                         y > bottom - thick);
          ASSERT_EQ(edges.pixel(x, y), onEdge ? kNavy : kWhite) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace twinlark
