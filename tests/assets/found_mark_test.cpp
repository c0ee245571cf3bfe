#include "assets/found_mark.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

#include "assets/artwork.h"

namespace twinlark::artwork {
namespace {

QImage Grey(const QPixmap& picture) {
  return picture.toImage().convertToFormat(QImage::Format_Grayscale8);
}

// Mean grey level of the logical square [x0, x1) × [y0, y1) of a face rendered at `ratio`.
double MeanGrey(const QImage& grey, qreal ratio, int x0, int y0, int x1, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = qRound(y0 * ratio); y < qRound(y1 * ratio); ++y) {
    for (int x = qRound(x0 * ratio); x < qRound(x1 * ratio); ++x) {
      sum += qGray(grey.pixel(x, y));
      ++count;
    }
  }
  return sum / count;
}

int Distance(const QColor& a, const QColor& b) {
  return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                   std::abs(a.blue() - b.blue())});
}

// A found face tells itself apart from the open one in greyscale, by its dark ring and its
// darker tile, while the picture on the tile keeps every pixel of its own.
TEST(FoundMark, FoundFaceDiffersInGreyscaleAndKeepsItsPicture) {
  const QColor cream(0xF7, 0xF4, 0xEE);
  for (const qreal ratio : {1.0, 1.5, 2.0}) {
    for (int pair = 1; pair <= kFaceCount; ++pair) {
      SCOPED_TRACE(testing::Message() << "pair " << pair << " at " << ratio);
      const QPixmap open = Face(pair, ratio);
      const QPixmap found = FoundFace(pair, ratio);
      ASSERT_EQ(found.size(), open.size());
      EXPECT_EQ(found.devicePixelRatio(), ratio);
      const QImage openGrey = Grey(open);
      const QImage foundGrey = Grey(found);
      // The ring along the tile's top and left edges.
      EXPECT_GT(MeanGrey(openGrey, ratio, 6, 1, 26, 3) - MeanGrey(foundGrey, ratio, 6, 1, 26, 3),
                80);
      EXPECT_GT(MeanGrey(openGrey, ratio, 1, 6, 3, 26) - MeanGrey(foundGrey, ratio, 1, 6, 3, 26),
                80);
      // The tile a little darker where it shows; the picture's own pixels (far from the
      // tile's cream) are the open face's.
      const QImage openImage = open.toImage();
      const QImage foundImage = found.toImage();
      int creamPixels = 0;
      int tinted = 0;
      for (int y = qRound(4 * ratio); y < qRound(28 * ratio); ++y) {
        for (int x = qRound(4 * ratio); x < qRound(28 * ratio); ++x) {
          const QColor was = openImage.pixelColor(x, y);
          const QColor is = foundImage.pixelColor(x, y);
          if (Distance(was, cream) == 0) {
            ++creamPixels;
            const int darker = qGray(was.rgb()) - qGray(is.rgb());
            tinted += darker > 8 && darker < 30 ? 1 : 0;
          } else if (Distance(was, cream) > 120) {
            ASSERT_LE(Distance(is, was), 16) << x << "," << y;
          }
        }
      }
      // Some pictures carry the cream in their own drawing; the tile is the rest.
      EXPECT_GT(tinted, creamPixels * 3 / 4);
    }
  }
}

TEST(FoundMark, OutOfRangePairGivesNoPicture) {
  EXPECT_TRUE(FoundFace(0, 1).isNull());
  EXPECT_TRUE(FoundFace(kFaceCount + 1, 1).isNull());
}

}  // namespace
}  // namespace twinlark::artwork
