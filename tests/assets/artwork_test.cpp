#include "assets/artwork.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "assets/drawing.h"
#include "tests/assets/face_measures.h"

namespace twinlark::artwork {
namespace {

using testing::ColourDistance;
using testing::GlyphMask;
using testing::GlyphOf;
using testing::ShapeIoU;

constexpr std::array kRatios{1.0, 2.0};

struct Picture {
  QString name;
  std::function<QPixmap(qreal)> load;
  QSize logical;
};

std::vector<Picture> EveryPicture() {
  std::vector<Picture> pictures;
  for (int pair = 1; pair <= kFaceCount; ++pair) {
    pictures.push_back({QStringLiteral("face %1").arg(pair),
                        [pair](qreal dpr) { return Face(pair, dpr); },
                        {33, 33}});
  }
  for (int style = 0; style < kCoverStyles; ++style) {
    for (const bool hover : {false, true}) {
      pictures.push_back({QStringLiteral("cover %1 %2").arg(style).arg(hover ? "hover" : "normal"),
                          [style, hover](qreal dpr) { return Cover(style, hover, dpr); },
                          {32, 32}});
    }
  }
  pictures.push_back({QStringLiteral("background"), Background, {257, 225}});
  pictures.push_back({QStringLiteral("panel icon"), PanelIcon, {32, 32}});
  pictures.push_back({QStringLiteral("link cursor"),
                      [](qreal dpr) { return LinkCursor(dpr).pixmap(); },
                      {32, 32}});
  return pictures;
}

// Neither blank, nor clear, nor one flat colour: something was drawn.
bool HasContent(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  bool opaque = false, varied = false;
  const QRgb first = argb.pixel(0, 0);
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      opaque |= qAlpha(pixel) > 0;
      varied |= pixel != first;
    }
  }
  return opaque && varied;
}

TEST(ArtworkPictures, EveryPictureLoadsAtItsLogicalSizeAtScaleOneAndTwo) {
  for (const Picture& picture : EveryPicture()) {
    for (const qreal dpr : kRatios) {
      SCOPED_TRACE(picture.name.toStdString() + " at scale " + std::to_string(dpr));
      const QPixmap pixmap = picture.load(dpr);
      ASSERT_FALSE(pixmap.isNull());
      EXPECT_EQ(pixmap.devicePixelRatio(), dpr);
      EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(picture.logical));
      EXPECT_EQ(pixmap.size(), picture.logical * dpr);
      EXPECT_TRUE(HasContent(pixmap.toImage()));
    }
  }
}

TEST(ArtworkPictures, OutOfRangeNumbersGiveNoPicture) {
  EXPECT_TRUE(Face(0, 1).isNull());
  EXPECT_TRUE(Face(kFaceCount + 1, 1).isNull());
  EXPECT_TRUE(Cover(-1, false, 1).isNull());
  EXPECT_TRUE(Cover(kCoverStyles, true, 1).isNull());
}

// A face lies one pixel under its right and lower neighbours: nothing of its own may be there.
TEST(ArtworkFaces, LeaveTheirLastRowAndColumnClear) {
  for (int pair = 1; pair <= kFaceCount; ++pair) {
    for (const qreal dpr : kRatios) {
      const QImage image = Face(pair, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
      const int edge = image.width() - static_cast<int>(dpr);
      int drawn = 0;
      for (int a = 0; a < image.width(); ++a) {
        for (int b = edge; b < image.width(); ++b) {
          drawn += qAlpha(image.pixel(a, b)) > 0;
          drawn += qAlpha(image.pixel(b, a)) > 0;
        }
      }
      EXPECT_EQ(drawn, 0) << "face " << pair << " at scale " << dpr;
    }
  }
}

TEST(ArtworkFaces, AreRenderedOncePerRatio) {
  EXPECT_EQ(Face(7, 1).cacheKey(), Face(7, 1).cacheKey());
  EXPECT_EQ(Face(7, 2).cacheKey(), Face(7, 2).cacheKey());
  EXPECT_NE(Face(7, 1).cacheKey(), Face(7, 2).cacheKey());
}

struct Closest {
  double iou = 0;
  int a = 0;
  int b = 0;
};

std::vector<GlyphMask> Glyphs() {
  std::vector<GlyphMask> glyphs;
  for (int pair = 1; pair <= kFaceCount; ++pair)
    glyphs.push_back(GlyphOf(Face(pair, 1).toImage()));
  return glyphs;
}

// The glyphs' shapes alone must tell every face from every other (in grey, or for a player who
// does not see red and green apart): no two overlap by more than this share of their union.
// Bold glyphs centred on the same tile share much of their area, so different forms already
// come to 0.71 (the plus and the arrow); a glyph copied from another, recoloured or retouched,
// lies near 1.
constexpr double kMaxShapeIoU = 0.75;

TEST(ArtworkFaces, EveryTwoGlyphsDifferInShape) {
  const std::vector<GlyphMask> glyphs = Glyphs();
  Closest closest;
  for (int a = 0; a < kFaceCount; ++a) {
    EXPECT_GT(std::count(glyphs[a].set.begin(), glyphs[a].set.end(), true), 60)
        << "face " << a + 1 << " has hardly any glyph";
    for (int b = a + 1; b < kFaceCount; ++b) {
      const double iou = ShapeIoU(glyphs[a], glyphs[b]);
      if (iou > closest.iou)
        closest = {iou, a + 1, b + 1};
      EXPECT_LT(iou, kMaxShapeIoU) << "faces " << a + 1 << " and " << b + 1;
    }
  }
  RecordProperty("closest_faces", std::to_string(closest.a) + " " + std::to_string(closest.b));
  RecordProperty("closest_iou", std::to_string(closest.iou));
}

// Faces whose shapes come this close also differ in colour: their fills are different colours of
// the palette, which lie at least 46 apart in some channel.
constexpr double kCloseShapeIoU = 0.6;
constexpr int kMinColourDistance = 40;

TEST(ArtworkFaces, GlyphsOfCloseShapeDifferInColour) {
  const std::vector<GlyphMask> glyphs = Glyphs();
  for (int a = 0; a < kFaceCount; ++a) {
    for (int b = a + 1; b < kFaceCount; ++b) {
      if (ShapeIoU(glyphs[a], glyphs[b]) < kCloseShapeIoU)
        continue;
      EXPECT_GE(ColourDistance(glyphs[a].fill, glyphs[b].fill), kMinColourDistance)
          << "faces " << a + 1 << " and " << b + 1;
    }
  }
}

// At scale 2 a face is drawn anew from its source: its edges are about half as wide as those of
// the scale-1 picture blown up, so it has clearly fewer blend pixels.
constexpr double kMaxBlendRatio = 0.8;

TEST(ArtworkFaces, ScaleTwoIsDrawnNotUpscaled) {
  double worst = 0;
  for (const auto mode : {Qt::SmoothTransformation, Qt::FastTransformation}) {
    for (int pair = 1; pair <= kFaceCount; ++pair) {
      const QImage sharp = Face(pair, 2).toImage();
      const QImage blown =
          Face(pair, 1).toImage().scaled(sharp.size(), Qt::IgnoreAspectRatio, mode);
      const std::vector<QRgb> flats = testing::FlatColours(sharp, 0.01);
      const double ratio =
          testing::IntermediateShare(sharp, flats) / testing::IntermediateShare(blown, flats);
      worst = std::max(worst, ratio);
      EXPECT_LT(ratio, kMaxBlendRatio) << "face " << pair;
    }
  }
  RecordProperty("worst_blend_ratio", std::to_string(worst));
}

// The blue back (style 0) is a lattice on a blue square inside a cream border.
constexpr int kBlueBack = 0;

// The border between the frame's line (0..1) and the square (3..29) is one flat colour along
// its straight runs at every ratio: no end of a lattice line pokes out of the square.
TEST(ArtworkCovers, BlueBackLatticeStaysInsideItsSquare) {
  for (const qreal dpr : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    for (const bool hover : {false, true}) {
      const QImage image =
          Cover(kBlueBack, hover, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
      const int inner = int(std::ceil(1 * dpr));   // first device pixel wholly in the border
      const int outer = int(std::floor(3 * dpr));  // first one that reaches the square
      const int from = int(std::ceil(5 * dpr));    // the straight runs, clear of the corners
      const int to = int(std::floor(27 * dpr));
      const int last = image.width() - 1;
      const QRgb border = image.pixel(inner, from);
      for (int along = from; along < to; ++along) {
        for (int across = inner; across < outer; ++across) {
          for (const QPoint p : {QPoint(across, along), QPoint(last - across, along),
                                 QPoint(along, across), QPoint(along, last - across)}) {
            ASSERT_EQ(image.pixel(p), border) << (hover ? "hover" : "normal") << " at scale " << dpr
                                              << ", (" << p.x() << ", " << p.y() << ")";
          }
        }
      }
    }
  }
}

// At ratio 1 the lattice is drawn on whole pixels, as it reads at 2: inside the square only
// the square's blue, the lattice's and the emblem's colour, no blend of them.
TEST(ArtworkCovers, BlueBackIsCrispAtScaleOne) {
  for (const bool hover : {false, true}) {
    const QImage image =
        Cover(kBlueBack, hover, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> colours;
    for (int y = 3; y < 29; ++y) {
      for (int x = 3; x < 29; ++x) {
        const bool corner = (x == 3 || x == 28) && (y == 3 || y == 28);
        if (!corner &&
            std::find(colours.begin(), colours.end(), image.pixel(x, y)) == colours.end())
          colours.push_back(image.pixel(x, y));
      }
    }
    EXPECT_EQ(colours.size(), 3u) << (hover ? "hover" : "normal");
  }
}

// The distinct colours of a rectangle of device pixels.
std::size_t ColoursIn(const QImage& image, const QRect& area) {
  std::vector<QRgb> colours;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (std::find(colours.begin(), colours.end(), image.pixel(x, y)) == colours.end())
        colours.push_back(image.pixel(x, y));
    }
  }
  return colours.size();
}

struct CrispCase {
  const char* what;
  int style;
  // The part of the cover looked at, in logical px: the tiles' field, or a row across, of
  // which one row of device pixels is looked at, since the sandstone's field is a gradient.
  QRectF area;
  std::size_t colours;
};

// The tiles' checks and the sandstone's bevels are crisp at every ratio the desktops offer:
// the field of checks holds its two colours, no blend of them; a row across the sandstone's
// middle holds its light bevel, the field's colour in that row and its dark bevel.
TEST(ArtworkCovers, ChecksAndBevelsAreCrispAtEveryRatio) {
  const CrispCase cases[] = {
      {"the tiles' field", 2, QRectF(2, 2, 28, 28), 2},
      {"a row across the sandstone", 1, QRectF(0, 16, 32, 1), 3},
  };
  for (const CrispCase& c : cases) {
    for (const qreal dpr : {1.0, 1.25, 1.5, 1.75, 2.0}) {
      const QImage image =
          Cover(c.style, false, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
      // The device pixels wholly inside the area.
      QRect area(QPoint(int(std::ceil(c.area.left() * dpr)), int(std::ceil(c.area.top() * dpr))),
                 QPoint(int(std::floor(c.area.right() * dpr)) - 1,
                        int(std::floor(c.area.bottom() * dpr)) - 1));
      if (c.area.height() <= 1)
        area.setBottom(area.top());
      EXPECT_EQ(ColoursIn(image, area), c.colours) << c.what << " at " << dpr;
    }
  }
}

TEST(ArtworkIcon, HoldsARenderAtEverySize) {
  const QIcon icon = AppIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (const int side : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(side);
    EXPECT_TRUE(sizes.contains(QSize(side, side)));
    const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
    EXPECT_EQ(pixmap.size(), QSize(side, side));
    EXPECT_TRUE(HasContent(pixmap.toImage()));
  }
}

int LargestChannelDifference(const QImage& a, const QImage& b) {
  const QImage left = a.convertToFormat(QImage::Format_ARGB32);
  const QImage right = b.convertToFormat(QImage::Format_ARGB32);
  int worst = 0;
  for (int y = 0; y < left.height(); ++y)
    for (int x = 0; x < left.width(); ++x) {
      const QRgb l = left.pixel(x, y);
      const QRgb r = right.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(l) - qRed(r)), std::abs(qGreen(l) - qGreen(r)),
                        std::abs(qBlue(l) - qBlue(r)), std::abs(qAlpha(l) - qAlpha(r))});
    }
  return worst;
}

// The icons a system installs show what the window's title bar shows, at every hicolor size.
TEST(ArtworkIcon, InstalledImagesAreTheWindowIcon) {
  const QIcon icon = AppIcon();
  for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(side);
    const QImage image = AppIconImage(side);
    ASSERT_EQ(image.size(), QSize(side, side));
    EXPECT_TRUE(HasContent(image));
    if (icon.availableSizes().contains(QSize(side, side))) {
      EXPECT_EQ(LargestChannelDifference(image, icon.pixmap(QSize(side, side), 1.0).toImage()), 0);
    }
  }
  EXPECT_TRUE(AppIconImage(0).isNull());
}

// The scalable icon keeps the window icon's framing: drawn by any SVG renderer, it gives the
// same picture as the PNGs, not the board's tile with its margin.
TEST(ArtworkIcon, ScalableSourceDrawsLikeTheImages) {
  QSvgRenderer renderer(AppIconSource());
  ASSERT_TRUE(renderer.isValid());
  for (const int side : {24, 128}) {
    SCOPED_TRACE(side);
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    EXPECT_LE(LargestChannelDifference(drawn, AppIconImage(side)), 2);
  }
}

// The hot spot (5, 0) is the fingertip at either scale, counted in device pixels on X11 and in
// logical pixels elsewhere.
TEST(ArtworkCursor, PointsWithTheFingertip) {
  const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  for (const qreal dpr : kRatios) {
    SCOPED_TRACE(dpr);
    const QCursor cursor = LinkCursor(dpr);
    const QPoint device = x11 ? cursor.hotSpot() : cursor.hotSpot() * dpr;
    EXPECT_EQ(device, QPoint(5, 0) * dpr);
    const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_GT(qAlpha(image.pixel(device)), 0);
    EXPECT_EQ(qAlpha(image.pixel(device + QPoint(0, qRound(4 * dpr)))), 255)
        << "the finger below its tip";
  }
}

}  // namespace
}  // namespace twinlark::artwork
