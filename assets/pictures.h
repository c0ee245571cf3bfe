#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace twinlark::artwork {

// Which ratios a picture has a copy rendered at build time for, among the ratios the build
// draws copies at. With a copy of every picture that start-up shows, start-up draws nothing
// from a vector source, and the drawing's working memory is never taken.
// The faces' copies lie side by side on one sheet per ratio: a single reading gives all 28
// that a deal shows, where one reading each would cost four times as long.
enum class Copies { none, oneOnly, atEveryRatio, onFaceSheet };

struct Picture;
bool HasCopy(const Picture& picture, qreal ratio);  // a copy at this ratio of CopyRatios()?

// The ratios this build has copies of its pictures at, smallest first: 1 and 2 where the game
// draws other ratios from the vector sources, every step of Windows' display scaling (100 % to
// 300 %) where it has no drawing of its own.
const std::vector<qreal>& CopyRatios();
bool IsCopyRatio(qreal ratio);
// The ratio of the copies that show a picture at dpr: dpr itself when this build has copies at
// it; on Windows, where the game draws nothing, else the next larger one, or the largest.
std::optional<qreal> CopyRatioFor(qreal dpr);
// A copy shown at dpr: itself at its own ratio, else scaled smoothly to logical × dpr.
QImage AtRatio(const QImage& copy, const QSize& logical, qreal dpr);

// One picture of the game as it is drawn from its vector source: the source's resource path,
// its size in logical pixels, the part of the source's canvas it shows (empty: all of it), and
// for a picture of which only the top left part is ever seen, the whole canvas's size (it is
// drawn at that size and cut, so each pixel kept is the one the whole picture has).
// A picture with a backdrop, the colour it is always drawn over, comes composed over that
// colour, opaque, so that drawing it is a plain copy.
struct RatioSource {
  qreal ratio;
  QString source;
};

struct Picture {
  QString name;  // also the name of its pre-rendered copies, NAME@1x.pixels, NAME@1.25x.pixels…
  QString source;
  QSize logical;
  QRectF view;
  Copies copies = Copies::atEveryRatio;
  QSize canvas{};
  QColor backdrop{};
  // Where a design's lines would fall between device pixels at a ratio, its own drawing for
  // that ratio alone, with every line on whole pixels; every other ratio is drawn from source.
  std::vector<RatioSource> sourcesAt{};
};

// The source a picture is drawn from at ratio dpr.
QString SourceAt(const Picture& picture, qreal dpr);

// The desktop icon is face 28's tile without the margin the board needs, so that the bird stays
// as large as it can in a 16 px title bar.
inline constexpr QRectF kAppIconView{1, 1, 30, 30};

QString FaceSource(int pair);              // the resource path of face pair's vector source
QString FacePictureName(int pair);         // pair 1..28
QString CoverName(int style, bool hover);  // style 0..2
QString AppIconName(int side);             // one of AppIconSides()
const std::vector<int>& AppIconSides();    // the window icon's sizes, in pixels
Picture AppIconPicture(int side);          // the window icon at side × side pixels, any side
const std::vector<Picture>& Pictures();    // every picture, each name once
const Picture* FindPicture(const QString& name);

// A pre-rendered copy keeps the pixels exactly as rendered, premultiplied (or opaque RGB32),
// word for word, in a file of the game's own that is read back without any decoding.
bool SavePrerendered(const QImage& premultiplied, const QString& path);
QImage LoadPrerendered(const QString& path, qreal dpr);  // null when it cannot be read

// A picture rendered at a ratio without a copy of the game's own is kept in the user's cache
// in the same form, with a sum of its pixels. It is taken back only whole, of the picture's
// size and kind at that ratio, and summing as it was written: else null, and it is drawn afresh.
QByteArray CachedCopyBytes(const QImage& premultiplied);
QImage CachedCopyImage(QByteArray bytes, const Picture& picture, qreal dpr);
// The size of a whole cached copy of the picture at the ratio, in bytes.
qsizetype CachedCopySize(const Picture& picture, qreal dpr);

QSize DeviceSize(const QSize& logical, qreal dpr);  // each side rounded to whole pixels

// The faces of the board side by side on one sheet per ratio, in pair order, each at its
// device size: as they show when open, and as they show once their pair is found.
enum class Sheet { faces, foundFaces };

QString CopyPath(const QString& name, qreal ratio);  // the resource of a picture's own copy
QString SheetPath(Sheet sheet, qreal ratio);         // the resource of a face sheet
// Face pair cut from a sheet read with LoadPrerendered; null when the sheet is not one.
QImage FaceFromSheet(const QImage& sheet, int pair);
inline constexpr QSize kFaceSize{33, 33};

}  // namespace twinlark::artwork
