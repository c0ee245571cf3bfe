// Contact sheets of every picture of the game, at scale 1 and 2, for judging them by eye:
//   twinlark_contact_sheet OUTPUT_FOLDER
#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRandomGenerator>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <vector>

#include "assets/artwork.h"

namespace {

namespace art = twinlark::artwork;

constexpr int kColumns = 8;
// 8 × 7 gives 56 cells, room for each of the 28 faces twice.
constexpr int kRows = 7;
constexpr int kPitch = 32;
const QColor kBoardGrey(0x80, 0x80, 0x80);

// Takes a logical size and allocates device pixels: 257 × 225 at ratio 2 becomes 514 × 450. With
// the ratio set on the image, painters on it work in logical coordinates, so the layout code below
// is the same at both scales.
QImage Canvas(QSize logical, qreal dpr, const QColor& fill) {
  QImage image(qRound(logical.width() * dpr), qRound(logical.height() * dpr),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(fill);
  return image;
}

// The board as the window lays it out: each face one pixel over its right and lower neighbour.
QImage Board(const std::vector<int>& pairs, qreal dpr) {
  // The extra pixel holds the last column's and row's overlap: faces are 33 wide at a pitch of 32,
  // so eight of them need 257.
  QImage image = Canvas({kColumns * kPitch + 1, kRows * kPitch + 1}, dpr, kBoardGrey);
  QPainter painter(&image);
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    // Cells run row by row: cell 10 is column 2, row 1, at (64, 32). Drawing in this order puts
    // each later face over the shared edge of the earlier one.
    const QPoint place(kPitch * (cell % kColumns), kPitch * (cell / kColumns));
    painter.drawPixmap(place, art::Face(pairs[static_cast<std::size_t>(cell)], dpr));
  }
  return image;
}

// Each style's normal and hover picture side by side, then a block of normal covers with one
// hover cover in it, as the board shows them.
QImage Covers(qreal dpr) {
  constexpr int kBlock = 4;
  // The width is 64 + 16 + 128 + 24 = 232 and the height 3 × 88 + 8 = 272. Each style takes 88
  // pixels: a block of two 32-pixel rows and a gap of 24.
  QImage image =
      Canvas({2 * kPitch + 16 + kBlock * kPitch + 24, art::kCoverStyles * 88 + 8}, dpr, kBoardGrey);
  QPainter painter(&image);
  for (int style = 0; style < art::kCoverStyles; ++style) {
    const int top = 8 + style * 88;
    painter.drawPixmap(QPoint(8, top), art::Cover(style, false, dpr));
    painter.drawPixmap(QPoint(8 + kPitch + 8, top), art::Cover(style, true, dpr));
    // The pair of single covers ends at 8 + 32 + 8 + 32 = 80, so the block starts 8 pixels further
    // on, at 88.
    const int left = 2 * kPitch + 24;
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < kBlock; ++c) {
        painter.drawPixmap(QPoint(left + c * kPitch, top + r * kPitch),
                           art::Cover(style, r == 0 && c == 1, dpr));
      }
    }
  }
  return image;
}

QFont PanelFont(bool bold, bool underline = false) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

QFont HeadingFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(12);
  font.setBold(true);
  return font;
}

void Text(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
          const QColor& colour = Qt::black, int flags = Qt::AlignLeft | Qt::AlignTop) {
  // Sets font and pen on every call, so the callers need not restore what an earlier box or text
  // left in the painter.
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(box, flags | Qt::TextWordWrap, text);
}

// Has to come first in every panel: the background is opaque and would cover whatever was drawn
// before it.
void Frame(QPainter& painter, qreal dpr, const QString& heading) {
  painter.drawPixmap(QPoint(0, 0), art::Background(dpr));
  painter.drawPixmap(QPoint(16, 16), art::PanelIcon(dpr));
  Text(painter, {56, 16, 193, 25}, heading, HeadingFont());
}

// A stand-in for the themed button and the text boxes, to judge the background around them.
void Button(QPainter& painter, const QRect& box, const QString& caption) {
  painter.setPen(QColor(0x40, 0x40, 0x40));
  painter.setBrush(QColor(0xEC, 0xEA, 0xE4));
  // An outline one pixel wide reaches one pixel past the rectangle's width and height. Shrinking
  // the box by one keeps it inside: an 81 × 17 button is drawn as 80 × 16 plus its edge.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  Text(painter, box, caption, PanelFont(false), Qt::black, Qt::AlignCenter);
}

void TextBox(QPainter& painter, const QRect& box, const QString& text) {
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.setBrush(Qt::white);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  // The inset keeps the text clear of the outline.
  Text(painter, box.adjusted(2, 2, -2, -2), text, PanelFont(false));
}

void About(QPainter& painter, qreal dpr) {
  Frame(painter, dpr, QStringLiteral("Kestavon Twinlark"));
  Text(painter, {56, 40, 193, 89},
       QStringLiteral("Замечательная игра для развития памяти: нужно отрыть два повторяющихся "
                      "рисунка. Включайте память, запоминайте рисунки и вперед!!!"),
       PanelFont(false));
  Text(painter, {56, 120, 201, 17}, QStringLiteral("Заходите также на мой сайт:"),
       PanelFont(false));
  Text(painter, {56, 136, 200, 13}, QStringLiteral("https://kestavon.example.org"),
       PanelFont(true, true), QColor(0x00, 0x00, 0xFF));
  Text(painter, {56, 160, 201, 17}, QStringLiteral("Игра от Kestavon, 2026"), PanelFont(true));
  Button(painter, {160, 192, 81, 17}, QStringLiteral("Играть >"));
}

void Result(QPainter& painter, qreal dpr) {
  Frame(painter, dpr, QStringLiteral("Вы победили!!!"));
  Text(painter, {56, 40, 193, 145},
       QStringLiteral("Примите поздравления! Вы прошли игру, открыли все ячейки!\nВаше время: 95!"),
       PanelFont(false));
  Text(painter, {56, 104, 201, 17}, QStringLiteral("Введите Ваше имя:"), PanelFont(false));
  TextBox(painter, {56, 128, 185, 19}, QStringLiteral("Я"));
  Button(painter, {144, 192, 97, 17}, QStringLiteral("Рекорды"));
}

void Options(QPainter& painter, qreal dpr) {
  Frame(painter, dpr, QStringLiteral("Параметры игры"));
  Text(painter, {56, 40, 193, 17}, QStringLiteral("Вид ячейки:"), PanelFont(false));
  painter.fillRect(QRect(56, 56, 49, 49), QColor(0xC0, 0xC0, 0xC0));
  // Indexed by style, not by position: from left to right the previews show styles 0, 2 and 1.
  constexpr std::array kPreviewLeft{64, 192, 128};
  for (int style = 0; style < art::kCoverStyles; ++style) {
    painter.drawPixmap(QPoint(kPreviewLeft[static_cast<std::size_t>(style)], 64),
                       art::Cover(style, false, dpr));
  }
  Text(painter, {56, 120, 121, 17}, QStringLiteral("Играть на время:"), PanelFont(false));
  TextBox(painter, {64, 136, 33, 19}, QStringLiteral("5"));
  Text(painter, {104, 136, 57, 17}, QStringLiteral("минут"), PanelFont(false));
  Button(painter, {56, 192, 169, 17}, QStringLiteral("Закрыть и сохранить"));
}

void Records(QPainter& painter, qreal dpr) {
  Frame(painter, dpr, QStringLiteral("Лучшие из лучших"));
  painter.setPen(QColor(0x40, 0x00, 0x00));
  painter.setBrush(QColor(0xFF, 0xC0, 0xC0));
  // The highlighted band lies behind row 3, the fourth record, whose top is 40 + 16 × 3 = 88. It
  // is drawn before the loop so that the text lands on top of it.
  painter.drawRect(QRect(56, 40 + 16 * 3, 193, 17).adjusted(0, 0, -1, -1));
  constexpr std::array kTimes{200, 215, 250, 275, 300, 315, 350, 375, 400, 450};
  for (int row = 0; row < 10; ++row) {
    // Rows are 16 apart while their boxes are 17 high, so neighbouring boxes share a pixel line.
    const int top = 40 + 16 * row;
    Text(painter, {48, top, 25, 17}, QStringLiteral("%1.").arg(row + 1), PanelFont(true), Qt::black,
         Qt::AlignRight | Qt::AlignTop);
    Text(painter, {80, top, 121, 17}, QStringLiteral("Тим Верес"), PanelFont(false));
    Text(painter, {208, top, 33, 17}, QString::number(kTimes[static_cast<std::size_t>(row)]),
         PanelFont(false), Qt::black, Qt::AlignRight | Qt::AlignTop);
  }
  Button(painter, {168, 200, 81, 17}, QStringLiteral("Закрыть"));
}

// The four panels side by side on the background, every font and colour at its place.
QImage Panels(qreal dpr) {
  constexpr int kGap = 8;
  // Four panels and three gaps make 4 × 257 + 3 × 8 = 1052. The last panel starts at 3 × 265 = 795
  // and ends exactly at the right edge.
  QImage image = Canvas({4 * 257 + 3 * kGap, 225}, dpr, kBoardGrey);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing);
  using Panel = void (*)(QPainter&, qreal);
  constexpr std::array<Panel, 4> kPanels{About, Result, Options, Records};
  for (std::size_t k = 0; k < kPanels.size(); ++k) {
    // Each panel leaves its own pen, brush, font, offset and clip behind; save and restore keep
    // them from reaching the next one.
    painter.save();
    painter.translate(static_cast<int>(k) * (257 + kGap), 0);
    // Set after the translation, so the clip is in the panel's own coordinates and cuts off text
    // that would run into the gap or the next panel.
    painter.setClipRect(QRect(0, 0, 257, 225));
    kPanels[k](painter, dpr);
    painter.restore();
  }
  return image;
}

// The icon at every size it is built with, on grey and on white; the link cursor with its hot
// spot marked by a red pixel.
QImage IconAndCursor(qreal dpr) {
  // Two bands of 268, each holding a 256-pixel icon with 6 pixels above and below, then 80 for the
  // cursor. The icons with their gaps end at 592, within the 608.
  QImage image = Canvas({608, 2 * 268 + 80}, dpr, kBoardGrey);
  QPainter painter(&image);
  const QIcon icon = art::AppIcon();
  painter.fillRect(QRect(0, 268, 608, 268), Qt::white);
  int left = 8;
  for (const int side : {16, 32, 48, 64, 128, 256}) {
    const QPixmap pixmap = icon.pixmap(QSize(side, side), dpr);
    painter.drawPixmap(QPoint(left, 6), pixmap);
    painter.drawPixmap(QPoint(left, 274), pixmap);
    left += side + 8;
  }
  const QCursor cursor = art::LinkCursor(dpr);
  const QPoint place(16, 2 * 268 + 24);
  // Shifts the picture so that its hot spot falls on `place`. With a hot spot of (5, 0) and
  // `place` at (16, 560), the picture starts at (11, 560).
  painter.drawPixmap(place - cursor.hotSpot(), cursor.pixmap());
  // One device pixel at either scale: at ratio 2 the side is half a logical pixel. Drawn last, so
  // the cursor does not hide it.
  painter.fillRect(QRectF(QPointF(place), QSizeF(1 / dpr, 1 / dpr)), Qt::red);
  return image;
}

// Reports a failed write and returns false instead of ending the run, so the caller can go on to
// the other sheets.
bool Save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name);
  if (image.save(path))
    return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede the application object, which reads the variable when it is built. Offscreen lets
  // the tool run without a display; a platform already named in the environment stands.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  // Makes the output folder itself, with its missing parents; a folder that exists already counts
  // as success.
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  std::vector<int> pairs(kColumns * kRows);
  // Puts partners side by side: cells 0 and 1 get face 1, cells 54 and 55 get face 28.
  for (std::size_t cell = 0; cell < pairs.size(); ++cell)
    pairs[cell] = static_cast<int>(cell / 2) + 1;
  std::vector<int> dealt = pairs;
  // Shuffled once, before the loop over scales, so both scales show the same deal; another run
  // deals differently.
  std::shuffle(dealt.begin(), dealt.end(), *QRandomGenerator::global());

  bool ok = true;
  for (const int scale : {1, 2}) {
    const QString suffix = QStringLiteral("_x%1.png").arg(scale);
    // `&=` does not short-circuit as `&&` would: every sheet is still drawn and tried after one
    // has failed, and `ok` stays false.
    ok &= Save(Board(pairs, scale), folder, QStringLiteral("faces_pairs") + suffix);
    ok &= Save(Board(dealt, scale), folder, QStringLiteral("faces_dealt") + suffix);
    ok &= Save(Covers(scale), folder, QStringLiteral("covers") + suffix);
    ok &= Save(Panels(scale), folder, QStringLiteral("panels") + suffix);
    ok &= Save(IconAndCursor(scale), folder, QStringLiteral("icon_cursor") + suffix);
  }
  // A sheet that could not be written gives 1; a wrong argument count gave 2 above.
  return ok ? 0 : 1;
}
