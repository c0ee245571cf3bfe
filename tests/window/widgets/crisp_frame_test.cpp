#include "window/widgets/crisp_frame.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QtMath>

namespace twinlark {
namespace {

// Whether the row (or column) `at` of `image` is `colour` for `length` pixels from `start`.
bool LineWhole(const QImage& image, bool horizontal, int at, int start, int length, QRgb colour) {
  for (int i = start; i < start + length; ++i) {
    const QRgb pixel = horizontal ? image.pixel(i, at) : image.pixel(at, i);
    if (pixel != colour)
      return false;
  }
  return true;
}

// The status bar's frame at (0, 225) and the menu bar's line, as a window of every scale the
// desktops offer draws them: each edge whole and round(ratio) device pixels thick.
TEST(CrispFrameTest, EveryEdgeIsWholeAtEveryRatio) {
  for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    SCOPED_TRACE(ratio);
    QImage image(qCeil(260 * ratio), qCeil(260 * ratio), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(ratio);
    {
      QPainter painter(&image);
      painter.translate(0, 225);
      DrawCrispEdges(painter, QRect(0, 0, 225, 17), QColor(0x00, 0x00, 0x80));
    }
    const QRgb navy = qRgb(0x00, 0x00, 0x80);
    // The pixels that a fill of the rectangle covers: centres inside [225, 242) × ratio.
    const int top = qCeil(225 * ratio - 0.5);
    const int bottom = qCeil(242 * ratio - 0.5);
    const int right = qCeil(225 * ratio - 0.5);
    const int thick = qRound(ratio);
    for (int t = 0; t < thick; ++t) {
      EXPECT_TRUE(LineWhole(image, true, top + t, 0, right, navy)) << "top row " << t;
      EXPECT_TRUE(LineWhole(image, true, bottom - 1 - t, 0, right, navy)) << "bottom row " << t;
      EXPECT_TRUE(LineWhole(image, false, t, top, bottom - top, navy)) << "left column " << t;
      EXPECT_TRUE(LineWhole(image, false, right - 1 - t, top, bottom - top, navy))
          << "right column " << t;
    }
    EXPECT_EQ(image.pixel(thick, top + thick), qRgb(0xFF, 0xFF, 0xFF)) << "the inside is left";
    EXPECT_EQ(image.pixel(thick, top - 1), qRgb(0xFF, 0xFF, 0xFF)) << "nothing above the frame";
  }
}

}  // namespace
}  // namespace twinlark
