#include "assets/pictures.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QRgb>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <memory>

namespace twinlark::artwork {
namespace {

constexpr int kFaces = 28;
constexpr int kStyles = 3;
constexpr QSize kCoverSize{32, 32};
// The background's canvas is larger than a panel; only the panel's own 257 × 225 from the top
// left corner is ever seen, so only that part is kept.
constexpr QSize kBackgroundCanvas{375, 288};
constexpr QSize kBackgroundShown{257, 225};
constexpr QSize kIconSize{32, 32};
constexpr QSize kCursorSize{32, 32};

// A pre-rendered copy's file: this header, then the rows of 32-bit pixels as the image holds
// them in memory. The resource's packing makes it smaller than a PNG, and unpacking it is
// several times faster than decoding one. The byte order mark turns away a copy made on a
// machine of the other byte order (the picture is then drawn from its source).
// The header takes 32 bytes, so that the pixels keep the alignment of the array read.
struct CopyHeader {
  char magic[4];
  quint32 byteOrder;
  quint32 width;
  quint32 height;
  quint32 format;  // QImage::Format_RGB32 or QImage::Format_ARGB32_Premultiplied
  quint32 sum[2];  // a cached copy's PixelSum, low word first; 0 in the game's own copies
  quint32 unused;
};
static_assert(sizeof(CopyHeader) == 32);
constexpr char kCopyMagic[4] = {'T', 'L', 'P', 'X'};
constexpr quint32 kCopyByteOrder = 0x01020304;
constexpr quint32 kMaxCopySide = 8192;
constexpr int kCopyPixelBytes = 4;

// FNV-1a over the 32-bit pixels: a file changed anywhere after it was written sums otherwise.
quint64 PixelSum(const QImage& image) {
  quint64 sum = 0xcbf29ce484222325ULL;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      sum = (sum ^ row[x]) * 0x100000001b3ULL;
  }
  return sum;
}

QImage CopyImage(const QImage& premultiplied) {
  return premultiplied.convertToFormat(
      premultiplied.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QByteArray CopyBytes(const QImage& image, quint64 sum) {
  const CopyHeader header{{kCopyMagic[0], kCopyMagic[1], kCopyMagic[2], kCopyMagic[3]},
                          kCopyByteOrder,
                          quint32(image.width()),
                          quint32(image.height()),
                          quint32(image.format()),
                          {quint32(sum), quint32(sum >> 32)},
                          0};
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  const qsizetype row = qsizetype(image.width()) * kCopyPixelBytes;
  for (int y = 0; y < image.height(); ++y)
    bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
  return bytes;
}

// The image of a copy's bytes, null unless they are a whole copy; header is what they begin with.
QImage ImageOfCopy(QByteArray bytes, qreal dpr, CopyHeader& header) {
  if (bytes.size() < qsizetype(sizeof header))
    return {};
  std::memcpy(&header, bytes.constData(), sizeof header);
  const auto format = static_cast<QImage::Format>(header.format);
  const bool known =
      std::memcmp(header.magic, kCopyMagic, sizeof header.magic) == 0 &&
      header.byteOrder == kCopyByteOrder &&
      (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
      header.width > 0 && header.width <= kMaxCopySide && header.height > 0 &&
      header.height <= kMaxCopySide;
  const qsizetype row = qsizetype(header.width) * kCopyPixelBytes;
  if (!known || bytes.size() != qsizetype(sizeof header) + row * qsizetype(header.height))
    return {};
  // An image's rows must start on whole words; bytes held where the program keeps them are
  // copied if they happen not to.
  if (reinterpret_cast<quintptr>(bytes.constData() + sizeof header) % alignof(quint32) != 0)
    bytes.detach();
  // The image keeps the array and frees it when the last of its copies goes. It only reads the
  // array, which for a resource stored as it is holds the program's own bytes.
  auto kept = std::make_unique<QByteArray>(std::move(bytes));
  QImage image(
      reinterpret_cast<const uchar*>(kept->constData()) + sizeof header, int(header.width),
      int(header.height), row, format, [](void* array) { delete static_cast<QByteArray*>(array); },
      kept.get());
  if (image.isNull())
    return {};
  kept.release();
  image.setDevicePixelRatio(dpr);
  return image;
}

}  // namespace

QSize DeviceSize(const QSize& logical, qreal dpr) {
  return {qRound(logical.width() * dpr), qRound(logical.height() * dpr)};
}

const std::vector<qreal>& CopyRatios() {
  static const std::vector<qreal> ratios{TWINLARK_COPY_RATIOS};
  return ratios;
}

bool IsCopyRatio(qreal ratio) {
  const auto& ratios = CopyRatios();
  return std::find(ratios.begin(), ratios.end(), ratio) != ratios.end();
}

std::optional<qreal> CopyRatioFor(qreal dpr) {
  if (IsCopyRatio(dpr))
    return dpr;
#ifdef Q_OS_WIN
  const auto& ratios = CopyRatios();
  const auto above = std::find_if(ratios.begin(), ratios.end(), [&](qreal r) { return r > dpr; });
  return above == ratios.end() ? ratios.back() : *above;
#else
  return std::nullopt;
#endif
}

QImage AtRatio(const QImage& copy, const QSize& logical, qreal dpr) {
  if (copy.isNull() || copy.devicePixelRatio() == dpr)
    return copy;
  QImage scaled =
      copy.scaled(DeviceSize(logical, dpr), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(dpr);
  return scaled;
}

QString FaceSource(int pair) {
  return QStringLiteral(":/artwork/faces/face%1.svg").arg(pair, 2, 10, QLatin1Char('0'));
}

QString FacePictureName(int pair) {
  return QStringLiteral("face%1").arg(pair, 2, 10, QLatin1Char('0'));
}

QString CoverName(int style, bool hover) {
  return QStringLiteral("cover%1_%2")
      .arg(style)
      .arg(hover ? QStringLiteral("hover") : QStringLiteral("normal"));
}

QString AppIconName(int side) {
  return QStringLiteral("app_icon_%1").arg(side);
}

Picture AppIconPicture(int side) {
  return {AppIconName(side), FaceSource(kFaces), {side, side}, kAppIconView, Copies::oneOnly};
}

const std::vector<int>& AppIconSides() {
  static const std::vector<int> sides{16, 32, 48, 64, 128, 256};
  return sides;
}

const std::vector<Picture>& Pictures() {
  static const std::vector<Picture> pictures = [] {
    std::vector<Picture> all;
    for (int pair = 1; pair <= kFaces; ++pair)
      all.push_back({FacePictureName(pair), FaceSource(pair), kFaceSize, {}, Copies::onFaceSheet});
    for (int style = 0; style < kStyles; ++style) {
      for (const bool hover : {false, true}) {
        const QString name = CoverName(style, hover);
        // The blue back's lattice is a net of fine diagonals at ratio 1; the tiles' checks and
        // the sandstone's bevels, 2 and 4 px, fall on half pixels at 1.25 and 1.75.
        std::vector<RatioSource> sourcesAt;
        const auto at = [&name](const char* folder) {
          return QStringLiteral(":/artwork/covers/%1/%2.svg").arg(QLatin1String(folder), name);
        };
        if (style == 0)
          sourcesAt = {{1.0, at("1x")}};
        else
          sourcesAt = {{1.25, at("1.25x")}, {1.75, at("1.75x")}};
        all.push_back({.name = name,
                       .source = QStringLiteral(":/artwork/covers/%1.svg").arg(name),
                       .logical = kCoverSize,
                       .view = {},
                       .sourcesAt = std::move(sourcesAt)});
      }
    }
    all.push_back({QStringLiteral("background"),
                   QStringLiteral(":/artwork/background.svg"),
                   kBackgroundShown,
                   {},
                   Copies::atEveryRatio,
                   kBackgroundCanvas,
                   Qt::white});
    all.push_back({QStringLiteral("panel_icon"), FaceSource(kFaces), kIconSize, {}});
    all.push_back({QStringLiteral("link_cursor"),
                   QStringLiteral(":/artwork/link_cursor.svg"),
                   kCursorSize,
                   {}});
    for (const int side : AppIconSides())
      all.push_back(AppIconPicture(side));
    return all;
  }();
  return pictures;
}

const Picture* FindPicture(const QString& name) {
  const auto& all = Pictures();
  const auto found =
      std::find_if(all.begin(), all.end(), [&](const Picture& p) { return p.name == name; });
  return found == all.end() ? nullptr : &*found;
}

QString SourceAt(const Picture& picture, qreal dpr) {
  for (const RatioSource& own : picture.sourcesAt) {
    if (qFuzzyCompare(own.ratio, dpr))
      return own.source;
  }
  return picture.source;
}

bool SavePrerendered(const QImage& premultiplied, const QString& path) {
  const QByteArray bytes = CopyBytes(CopyImage(premultiplied), 0);
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray CachedCopyBytes(const QImage& premultiplied) {
  const QImage image = CopyImage(premultiplied);
  return CopyBytes(image, PixelSum(image));
}

qsizetype CachedCopySize(const Picture& picture, qreal dpr) {
  const QSize device = DeviceSize(picture.logical, dpr);
  return qsizetype(sizeof(CopyHeader)) +
         qsizetype(device.width()) * device.height() * kCopyPixelBytes;
}

QImage CachedCopyImage(QByteArray bytes, const Picture& picture, qreal dpr) {
  if (bytes.size() != CachedCopySize(picture, dpr))
    return {};
  CopyHeader header{};
  const QImage image = ImageOfCopy(std::move(bytes), dpr, header);
  const QImage::Format format =
      picture.backdrop.isValid() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
  const quint64 sum = header.sum[0] | quint64(header.sum[1]) << 32;
  if (image.isNull() || image.size() != DeviceSize(picture.logical, dpr) ||
      image.format() != format || PixelSum(image) != sum)
    return {};
  return image;
}

QImage LoadPrerendered(const QString& path, qreal dpr) {
  // A resource is read where the program holds it, or out of its compression straight into
  // the array that becomes the image.
  QByteArray bytes;
  if (path.startsWith(u':')) {
    const QResource resource(path);
    if (resource.isValid())
      bytes = resource.uncompressedData();
  } else if (QFile file(path); file.open(QIODevice::ReadOnly)) {
    bytes = file.readAll();
  }
  CopyHeader header{};
  return ImageOfCopy(std::move(bytes), dpr, header);
}

bool HasCopy(const Picture& picture, qreal ratio) {
  switch (picture.copies) {
    case Copies::none:
      return false;
    case Copies::oneOnly:
      return ratio == 1.0;
    case Copies::atEveryRatio:
    case Copies::onFaceSheet:
      return true;
  }
  return false;
}

QString CopyPath(const QString& name, qreal ratio) {
  return QStringLiteral(":/prerendered/%1@%2x.pixels").arg(name, QString::number(ratio));
}

QString SheetPath(Sheet sheet, qreal ratio) {
  return CopyPath(sheet == Sheet::faces ? QStringLiteral("faces") : QStringLiteral("found_faces"),
                  ratio);
}

QImage FaceFromSheet(const QImage& sheet, int pair) {
  const qreal ratio = sheet.devicePixelRatio();
  const QSize face = DeviceSize(kFaceSize, ratio);
  if (pair < 1 || pair > kFaces || sheet.size() != QSize(face.width() * kFaces, face.height()))
    return {};
  QImage one = sheet.copy(QRect(QPoint((pair - 1) * face.width(), 0), face));
  one.setDevicePixelRatio(ratio);
  return one;
}

}  // namespace twinlark::artwork
