/*
 * Checks the strip image that holds the five button faces side by side, and then how a button
 * paints itself from that strip. The strip tests pin size, opacity and colours. The DrawFace tests
 * take the strip's own pixels as the expected result, so they show whether each piece lands in the
 * right place, not whether its colour is right. The caption tests compare a captioned button with
 * a bare face of the same size.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QPainter>
#include <array>
#include <set>

#include "tests/xpcmdbutton/button_fixture.h"
#include "xpcmdbutton/strip_generator/strip_art.h"

namespace twinlark::testing {
namespace {

constexpr int kCellW = 18;
constexpr int kCellH = 21;

// Takes x and y within the cell: face 3, x 16 reads strip column 3 × 18 + 16 = 70. The offset is
// not scaled, so this fits only the strip at scale 1.
QRgb CellPixel(const QImage& strip, int face, int x, int y) {
  return strip.pixel(face * kCellW + x, y);
}

TEST(ButtonStrip, HasTheCellGeometryAndIsOpaque) {
  for (const auto& [scale, size] : {std::pair{1, QSize(90, 21)}, {2, QSize(180, 42)}}) {
    const QImage raw(scale == 2 ? ":/xpcmdbutton/button_strip@2x.png"
                                : ":/xpcmdbutton/button_strip.png");
    // Stops here if the resource did not load: a null image has no pixels, so the loops below
    // would pass without checking one.
    ASSERT_EQ(raw.size(), size);
    const QImage argb = raw.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
      for (int x = 0; x < argb.width(); ++x)
        ASSERT_EQ(qAlpha(argb.pixel(x, y)), 255) << x << "," << y;
    }
  }
}

TEST(ButtonStrip, IsWhatTheGeneratorDraws) {
  EXPECT_EQ(Strip(1), RenderButtonStrip(1)) << "run twinlark_strip_generator assets";
  EXPECT_EQ(Strip(2), RenderButtonStrip(2)) << "run twinlark_strip_generator assets";
}

// Stretched sideways, the top and bottom edges and the centre must show no seams.
TEST(ButtonStrip, EveryRowBetweenTheCornersIsOneColour) {
  for (const int scale : {1, 2}) {
    const QImage strip = Strip(scale);
    for (int face = 0; face < 5; ++face) {
      for (int y = 0; y < kCellH * scale; ++y) {
        const int left = face * kCellW * scale;
        // Column 3 of each row is the reference for columns 3 to 14. At scale 2 these are columns
        // 6 to 29, and face 3 starts at 3 × 18 × 2 = 108.
        for (int x = 3 * scale; x < 15 * scale; ++x) {
          ASSERT_EQ(strip.pixel(left + x, y), strip.pixel(left + 3 * scale, y))
              << "scale " << scale << " face " << face << " at " << x << "," << y;
        }
      }
    }
  }
}

struct ColourCase {
  int face, x, y;
  QRgb colour;
};

TEST(ButtonStrip, KeepsTheColoursOfEachFace) {
  const QRgb frame = qRgb(0x00, 0x3C, 0x74);
  // Rows 0 and 20 lie on the frame, rows 1 and 19 just inside it. That inner pair tells the normal
  // face from the pressed one, whose light and dark ends are swapped. The probe of face 3 at
  // column 1 must equal column 16, its mirror image.
  const ColourCase cases[] = {
      {0, 8, 0, frame},
      {0, 0, 10, frame},
      {0, 17, 10, frame},
      {0, 8, 20, frame},
      {0, 8, 1, 0xFFFFFFFF},
      {0, 8, 19, qRgb(0xC6, 0xC5, 0xD7)},
      {1, 8, 0, frame},
      {1, 8, 1, qRgb(0xAC, 0xAB, 0xBD)},
      {1, 8, 19, 0xFFFFFFFF},
      {2, 8, 0, qRgb(0xC4, 0xC3, 0xBF)},
      {2, 0, 10, qRgb(0xC4, 0xC3, 0xBF)},
      {2, 8, 10, qRgb(0xF1, 0xF1, 0xED)},
      {3, 8, 0, frame},
      {3, 8, 1, qRgb(0xFF, 0xF0, 0xCF)},
      {3, 8, 19, qRgb(0xE5, 0x97, 0x00)},
      {3, 1, 10, CellPixel(Strip(), 3, 16, 10)},
      {4, 8, 1, qRgb(0xCE, 0xE7, 0xFF)},
      {4, 8, 19, qRgb(0x69, 0x82, 0xEE)},
  };
  const QImage strip = Strip();
  for (const ColourCase& c : cases) {
    EXPECT_EQ(QColor(CellPixel(strip, c.face, c.x, c.y)).name(), QColor(c.colour).name())
        << "face " << c.face << " at " << c.x << "," << c.y;
  }
  for (int face = 0; face < 5; ++face) {
    for (const auto& [x, y] : {std::pair{0, 0}, {17, 0}, {0, 20}, {17, 20}})
      EXPECT_EQ(CellPixel(strip, face, x, y), qRgb(0x5B, 0xAF, 0xFD))
          << face << ":" << x << "," << y;
  }
}

// The hover and highlight bands are two pixels wide at the sides, inside the frame.
TEST(ButtonStrip, BandsAreTwoPixelsInsideTheFrame) {
  const QImage strip = Strip();
  for (const int face : {3, 4}) {
    const QRgb body = CellPixel(strip, 0, 3, 10);
    EXPECT_NE(CellPixel(strip, face, 1, 10), body);
    EXPECT_NE(CellPixel(strip, face, 2, 10), body);
    EXPECT_EQ(CellPixel(strip, face, 3, 10), body);
    EXPECT_EQ(CellPixel(strip, face, 14, 10), body);
    EXPECT_NE(CellPixel(strip, face, 15, 10), body);
  }
}

class DrawFaceOnEachFace : public ::testing::TestWithParam<int> {};

TEST_P(DrawFaceOnEachFace, CellSizedButtonShowsTheCellPixelForPixel) {
  const int face = GetParam();
  const QImage shot = PaintedFace({kCellW, kCellH}, face);
  const QImage strip = Strip();
  EXPECT_EQ(shot, strip.copy(face * kCellW, 0, kCellW, kCellH));
}

// 81 × 17: every piece at its place from its part of the cell; the 15 rows of the centre and of
// the side edges squeezed into 11 by taking the row under each pixel's centre.
TEST_P(DrawFaceOnEachFace, GameSizedButtonPlacesTheNinePieces) {
  const int face = GetParam();
  const QImage shot = PaintedFace({81, 17}, face);
  const QImage strip = Strip();
  auto cell = [&](int x, int y) { return CellPixel(strip, face, x, y); };
  // The right-hand pieces start at 81 − 3 = 78 and the bottom ones at 17 − 3 = 14; in the cell
  // they start at 15 and 18.
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(shot.pixel(i, j), cell(i, j));
      EXPECT_EQ(shot.pixel(78 + i, j), cell(15 + i, j));
      EXPECT_EQ(shot.pixel(78 + i, 14 + j), cell(15 + i, 18 + j));
      EXPECT_EQ(shot.pixel(i, 14 + j), cell(i, 18 + j));
    }
    for (const int x : {3, 40, 77}) {
      EXPECT_EQ(shot.pixel(x, i), cell(3, i)) << x;
      EXPECT_EQ(shot.pixel(x, 14 + i), cell(3, 18 + i)) << x;
    }
  }
  // The cell row for each of the button's rows 3 to 13, as 3 + floor((i + 0.5) × 15 / 11). For i =
  // 1 that is 3 + floor(2.05) = 5, for i = 10 it is 3 + floor(14.3) = 17. Rows 4, 8, 12 and 16
  // drop out.
  const std::array<int, 11> rows{3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17};
  for (int y = 3; y < 14; ++y) {
    const int from = rows[std::size_t(y - 3)];
    for (const int x : {3, 40, 77})
      EXPECT_EQ(shot.pixel(x, y), cell(8, from)) << x << "," << y;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(shot.pixel(i, y), cell(i, from)) << i << "," << y;
      EXPECT_EQ(shot.pixel(78 + i, y), cell(15 + i, from)) << 78 + i << "," << y;
    }
  }
}

// Six wide: no top, bottom or centre; corners and side edges meet in the middle.
TEST_P(DrawFaceOnEachFace, SixPixelWideButtonShowsOnlyCornersAndSides) {
  const int face = GetParam();
  const QImage shot = PaintedFace({6, 17}, face);
  const QImage strip = Strip();
  for (int x = 0; x < 6; ++x) {
    // The right half comes from the cell's last three columns: x 3 reads column 15, x 5 reads
    // column 17.
    const int from = x < 3 ? x : 12 + x;
    EXPECT_EQ(shot.pixel(x, 0), CellPixel(strip, face, from, 0));
    EXPECT_EQ(shot.pixel(x, 16), CellPixel(strip, face, from, 20));
    EXPECT_EQ(shot.pixel(x, 3), CellPixel(strip, face, from, 3));
    EXPECT_EQ(shot.pixel(x, 13), CellPixel(strip, face, from, 17));
  }
}

INSTANTIATE_TEST_SUITE_P(AllFaces, DrawFaceOnEachFace, ::testing::Range(0, 5));

// Below six pixels the pieces overlap and are cut at the edges; later pieces win and the
// white background never shows (the disabled face has no white pixel).
TEST(DrawFace, TinyButtonsShowOnlyStripPixels) {
  const QImage strip = Strip();
  std::set<QRgb> disabled;
  for (int y = 0; y < kCellH; ++y) {
    for (int x = 0; x < kCellW; ++x)
      disabled.insert(CellPixel(strip, FACE_DISABLED, x, y));
  }
  for (const QSize size : {QSize(5, 17), QSize(81, 5), QSize(4, 4), QSize(2, 2), QSize(1, 30)}) {
    const QImage shot = PaintedFace(size, FACE_DISABLED);
    ASSERT_EQ(shot.size(), size);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x)
        EXPECT_TRUE(disabled.count(shot.pixel(x, y))) << size.width() << "x" << size.height();
    }
  }
  // The right-hand corners begin at 4 − 3 = 1 and overlap the left ones, yet column 3 must still
  // show the cell's last column, 17, and row 3 its last row, 20.
  const QImage four = PaintedFace({4, 4}, FACE_DISABLED);
  EXPECT_EQ(four.pixel(3, 0), CellPixel(strip, FACE_DISABLED, 17, 0));
  EXPECT_EQ(four.pixel(0, 3), CellPixel(strip, FACE_DISABLED, 0, 20));
  EXPECT_EQ(four.pixel(3, 3), CellPixel(strip, FACE_DISABLED, 17, 20));
}

TEST(DrawFace, FaceOutsideTheStripPaintsNothing) {
  const QImage before = PaintedFace({81, 17}, FACE_HOVER);
  QWidget window;
  window.setAttribute(Qt::WA_DontShowOnScreen);
  auto* button = new xpcmdbutton(&window);
  button->SetCaption("");
  button->resize(81, 17);
  window.show();
  // Drawn after show(), because showing paints the rest face. The two calls that follow name the
  // cells just past either end of the strip and must leave the hover face alone.
  button->DrawFace(FACE_HOVER);
  button->DrawFace(5);
  button->DrawFace(-1);
  EXPECT_EQ(Shot(*button), before);
}

// A repaint from the window system shows the kept surface, it does not paint a face.
TEST(DrawFace, RepaintShowsWhatWasPaintedLast) {
  ButtonFixture f;
  f.button->DrawFace(FACE_HIGHLIGHT);
  // repaint() paints at once, while update() only queues a paint that processEvents() delivers.
  // Both must keep the highlight, which is not a new button's rest face.
  f.button->repaint();
  f.button->update();
  QApplication::processEvents();
  EXPECT_EQ(f.ShownFace(), FACE_HIGHLIGHT);
}

// The caption's pixels blend the face under them with the caption colour and nothing else
// (no etched light copy, no palette grey); a large bold caption has pixels of the pure colour.
void ExpectCaptionIn(ButtonFixture& f, int face, QRgb colour) {
  const QImage shot = Shot(*f.button);
  const QImage bare = PaintedFace(f.button->size(), face);
  // Clipped to the shot, as a label larger than the button would lead to reads outside the image.
  const QRect area = f.Label()->geometry() & shot.rect();
  // Takes the ends in either order, as the caption may be darker or lighter than the face. The
  // margin of 1 allows for rounding: between 161 and 241, values from 160 to 242 pass.
  auto between = [](int v, int a, int b) {
    return v >= std::min(a, b) - 1 && v <= std::max(a, b) + 1;
  };
  // Without this count a caption that is not drawn at all would pass, since a bare face pixel also
  // lies within the range.
  int pure = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = shot.pixel(x, y);
      const QRgb under = bare.pixel(x, y);
      ASSERT_TRUE(between(qRed(p), qRed(under), qRed(colour)) &&
                  between(qGreen(p), qGreen(under), qGreen(colour)) &&
                  between(qBlue(p), qBlue(under), qBlue(colour)))
          << "face " << face << " at " << x << "," << y << ": " << QColor(p).name().toStdString();
      pure += p == colour;
    }
  }
  EXPECT_GT(pure, 0) << "face " << face;
}

TEST(ButtonCaption, IsBlackWhenEnabledAndA1A192WhenDisabled) {
  ButtonFixture f;
  f.button->resize(169, 40);
  QFont big("MS Sans Serif", 20, QFont::Bold);
  f.button->SetFont(big);
  f.button->SetCaption("ШИШ");
  ExpectCaptionIn(f, FACE_NORMAL, qRgb(0, 0, 0));
  f.button->SetEnabled(false);
  ExpectCaptionIn(f, FACE_DISABLED, qRgb(0xA1, 0xA1, 0x92));
  f.button->SetEnabled(true);
  ExpectCaptionIn(f, FACE_NORMAL, qRgb(0, 0, 0));
}

TEST(ButtonCaption, IsFittedAndCentredOnEveryChange) {
  ButtonFixture f;
  QLabel* lbl = f.Label();
  for (const char* text : {"Ок", "Играть заного", "Рекорды"}) {
    f.button->SetCaption(text);
    EXPECT_EQ(lbl->size(), lbl->sizeHint()) << text;
    // The expression is the left margin minus the right one. An odd remainder may leave one pixel:
    // a label 40 wide in a button of 81 has 20 on one side and 21 on the other.
    EXPECT_LE(std::abs(2 * lbl->x() + lbl->width() - f.button->width()), 1) << text;
    EXPECT_LE(std::abs(2 * lbl->y() + lbl->height() - f.button->height()), 1) << text;
  }
  f.button->resize(169, 17);
  EXPECT_LE(std::abs(2 * lbl->x() + lbl->width() - 169), 1);
}

TEST(ButtonCaption, GameFontIsLiberationSansAtElevenPixels) {
  ButtonFixture f;
  QFont game("MS Sans Serif");
  game.setPointSizeF(8.25);
  f.button->SetFont(game);
  EXPECT_EQ(f.button->Font(), game);
  // QFontInfo tells the font really used, not the one asked for. Font() gives back what was set,
  // while the label shows another family; 8.25 points at 96 dpi are 8.25 × 96 / 72 = 11 pixels.
  const QFontInfo shown(f.Label()->font());
  EXPECT_EQ(shown.family(), "Liberation Sans");
  EXPECT_EQ(shown.pixelSize(), 11);
}

}  // namespace
}  // namespace twinlark::testing
