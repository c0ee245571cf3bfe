#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <string>

#include "assets/artwork.h"
#include "assets/drawing.h"
#include "assets/pictures.h"

namespace twinlark::artwork {
namespace {

QImage Premultiplied(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A copy made at build time must show exactly what drawing the source shows, or the pictures
// would change with the ratio the game runs at.
TEST(PrerenderedCopies, AreTheRenderingPixelForPixel) {
  for (const Picture& picture : Pictures()) {
    for (const qreal ratio : CopyRatios()) {
      if (!HasCopy(picture, ratio))
        continue;
      SCOPED_TRACE(picture.name.toStdString() + " at " + std::to_string(ratio));
      QImage copy;
      if (picture.copies == Copies::onFaceSheet) {
        const int pair = picture.name.mid(4).toInt();
        copy = FaceFromSheet(LoadPrerendered(SheetPath(Sheet::faces, ratio), ratio), pair);
      } else {
        copy = LoadPrerendered(CopyPath(picture.name, ratio), ratio);
      }
      ASSERT_FALSE(copy.isNull());
      EXPECT_EQ(copy, RenderPicture(picture, ratio));
      EXPECT_EQ(copy.devicePixelRatio(), ratio);
    }
  }
}

// A copy damaged or made for another machine reads as nothing, so that the picture is drawn
// from its source, never read past its end or shown scrambled.
TEST(PrerenderedCopies, ThatAreNotWholeReadAsNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(5, 3, QImage::Format_ARGB32_Premultiplied);
  picture.fill(qPremultiply(qRgba(200, 40, 90, 128)));
  const QString good = dir.filePath(QStringLiteral("good.pixels"));
  ASSERT_TRUE(SavePrerendered(picture, good));
  ASSERT_EQ(LoadPrerendered(good, 1), picture);
  QFile file(good);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();

  const auto word = [](quint32 value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
  };
  const struct {
    const char* what;
    QByteArray bytes;
  } damaged[] = {
      {"cut short by a byte", whole.chopped(1)},
      {"a byte too long", whole + 'x'},
      {"the header alone", whole.left(32)},
      {"less than a header", whole.left(7)},
      {"another file's first bytes", QByteArray("\x89PNG") + whole.mid(4)},
      {"the other byte order", whole.left(4) + word(0x04030201) + whole.mid(8)},
      {"a format of another depth",
       whole.left(16) + word(quint32(QImage::Format_RGB16)) + whole.mid(20)},
      {"no width", whole.left(8) + word(0) + whole.mid(12)},
      {"a height that the pixels do not fill", whole.left(12) + word(4) + whole.mid(16)},
      {"a side past any picture's, with pixels to match",
       whole.left(8) + word(9000) + word(1) + whole.mid(16, 16) + QByteArray(9000 * 4, 0)},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    const QString path = dir.filePath(QStringLiteral("damaged.pixels"));
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
    out.close();
    EXPECT_TRUE(LoadPrerendered(path, 1).isNull());
  }
  EXPECT_TRUE(LoadPrerendered(dir.filePath(QStringLiteral("missing.pixels")), 1).isNull());
}

TEST(PrerenderedCopies, FacesComeFromTheSheetAsRendered) {
  for (const int scale : {1, 2}) {
    for (int pair = 1; pair <= kFaceCount; ++pair) {
      EXPECT_EQ(Premultiplied(Face(pair, scale)),
                RenderPicture(*FindPicture(FacePictureName(pair)), scale))
          << "face " << pair << " at " << scale;
    }
  }
}

// Between and beyond the copies' ratios the pictures are drawn afresh, as sharp as at 1 and 2.
TEST(PrerenderedCopies, OtherRatiosDrawFromTheSource) {
  for (const qreal dpr : {1.25, 1.5, 3.0}) {
    SCOPED_TRACE(dpr);
    EXPECT_EQ(Premultiplied(Background(dpr)),
              RenderPicture(*FindPicture("background"), dpr)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_EQ(Premultiplied(Face(5, dpr)), RenderPicture(*FindPicture(FacePictureName(5)), dpr));
    EXPECT_EQ(Premultiplied(Cover(1, true, dpr)),
              RenderPicture(*FindPicture(CoverName(1, true)), dpr));
  }
}

// The panels show only the top left 257 × 225 of the background's 375 × 288 canvas, over
// white: the picture kept is exactly that part of the whole canvas drawn over white.
TEST(PanelBackground, IsTheShownPartOfTheCanvasOverWhite) {
  for (const qreal dpr : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(dpr);
    QImage canvas(QSize(qRound(375 * dpr), qRound(288 * dpr)), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QSvgRenderer source(QStringLiteral(":/artwork/background.svg"));
    ASSERT_TRUE(source.isValid());
    QPainter drawing(&canvas);
    drawing.setRenderHint(QPainter::Antialiasing);
    source.render(&drawing, QRectF(QPointF(0, 0), QSizeF(canvas.size())));
    drawing.end();

    QImage shown(QSize(qRound(257 * dpr), qRound(225 * dpr)), QImage::Format_RGB32);
    QPainter panel(&shown);
    panel.fillRect(shown.rect(), Qt::white);
    panel.drawImage(0, 0, canvas);
    panel.end();

    const QImage kept = Background(dpr).toImage();
    EXPECT_FALSE(kept.hasAlphaChannel());
    EXPECT_EQ(kept.convertToFormat(QImage::Format_RGB32), shown);
  }
}

// Whatever size the window system asks for, the icon gives what an icon holding the six
// rendered sizes gives: the size itself, else the nearest that covers it scaled down, else the
// largest as it is.
TEST(AppIconEngine, AnswersEverySizeAsAnIconOfTheSixRenders) {
  QIcon held;
  for (const int side : AppIconSides()) {
    held.addPixmap(QPixmap::fromImage(RenderPicture(*FindPicture(AppIconName(side)), 1.0)));
  }
  const QIcon icon = AppIcon();
  for (const int side : {8, 16, 20, 24, 32, 40, 48, 64, 96, 100, 128, 192, 256, 300, 512}) {
    SCOPED_TRACE(side);
    const QSize size(side, side);
    const QPixmap expected = held.pixmap(size, 1.0);
    const QPixmap got = icon.pixmap(size, 1.0);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_EQ(Premultiplied(got), Premultiplied(expected));
    EXPECT_EQ(icon.actualSize(size), held.actualSize(size));
  }
}

}  // namespace
}  // namespace twinlark::artwork
