// The face painter's stretched copy over strips that failed to decode, as under memory
// pressure: it paints nothing and reads nothing outside the source.

#include "xpcmdbutton/stretch_copy.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace twinlark {
namespace {

QImage Filled(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(StretchCopyTest, SourceWithoutTheWholeCellPaintsNothing) {
  // The second face, columns 18 to 35 and rows 0 to 20. A strip 30 wide ends inside it, one of 20
  // rows lacks its last row, and Format_Mono packs a pixel into one bit instead of the four bytes
  // of Format_RGB32.
  const QRect cell(18, 0, 18, 21);
  const struct {
    const char* what;
    QImage from;
  } cases[] = {
      {"a strip that failed to decode", QImage()},
      {"a strip cut short", Filled({30, 21}, Qt::red)},
      {"a strip of too few rows", Filled({90, 20}, Qt::red)},
      {"a strip of another depth", Filled({90, 21}, Qt::red).convertToFormat(QImage::Format_Mono)},
  };
  for (const auto& c : cases) {
    QImage surface = Filled({81, 17}, Qt::white);
    StretchCopy(surface, QRect(0, 0, 81, 17), c.from, cell);
    EXPECT_EQ(surface, Filled({81, 17}, Qt::white)) << c.what;
  }
}

TEST(StretchCopyTest, SurfaceThatCouldNotBeMadeTakesNothing) {
  // A null image, as QImage gives when its memory cannot be allocated.
  QImage surface;
  StretchCopy(surface, QRect(0, 0, 81, 17), Filled({90, 21}, Qt::red), QRect(0, 0, 18, 21));
  EXPECT_TRUE(surface.isNull());
}

TEST(StretchCopyTest, WholeCellIsCopiedPixelForPixel) {
  QImage strip = Filled({90, 21}, Qt::white);
  // One odd pixel, at strip column 23, shows any shift: it must land at column 5, row 7 of the
  // surface.
  strip.setPixel(18 + 5, 7, qRgb(1, 2, 3));
  QImage surface = Filled({18, 21}, Qt::black);
  StretchCopy(surface, QRect(0, 0, 18, 21), strip, QRect(18, 0, 18, 21));
  EXPECT_EQ(surface, strip.copy(18, 0, 18, 21));
}

}  // namespace
}  // namespace twinlark
