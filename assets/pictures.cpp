#include "assets/pictures.h"

#include <QImage>
#include <QPainter>
#include <QRgb>
#include <QSvgRenderer>
#include <algorithm>

namespace twinlark::artwork {
namespace {

constexpr int kFaces = 28;
constexpr int kStyles = 3;
constexpr QSize kFaceSize{33, 33};
constexpr QSize kCoverSize{32, 32};
// The background's canvas is larger than a panel; only the panel's own 257 × 225 from the top
// left corner is ever seen, so only that part is kept.
constexpr QSize kBackgroundCanvas{375, 288};
constexpr QSize kBackgroundShown{257, 225};
constexpr QSize kIconSize{32, 32};
constexpr QSize kCursorSize{32, 32};

QSize DeviceSize(const QSize& logical, qreal dpr) {
  return {qRound(logical.width() * dpr), qRound(logical.height() * dpr)};
}

}  // namespace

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
        all.push_back({CoverName(style, hover),
                       QStringLiteral(":/artwork/covers/%1.svg").arg(CoverName(style, hover)),
                       kCoverSize,
                       {}});
      }
    }
    all.push_back({QStringLiteral("background"),
                   QStringLiteral(":/artwork/background.svg"),
                   kBackgroundShown,
                   {},
                   Copies::oneAndTwo,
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

QImage RenderPicture(const Picture& picture, qreal dpr, const QByteArray& sourceText) {
  const QSize device = DeviceSize(picture.logical, dpr);
  const QSize drawn = picture.canvas.isEmpty() ? device : DeviceSize(picture.canvas, dpr);
  QImage image(device, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer;
  if (sourceText.isEmpty())
    renderer.load(picture.source);
  else
    renderer.load(sourceText);
  if (!picture.view.isEmpty())
    renderer.setViewBox(picture.view);
  if (!renderer.isValid())
    return {};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn)));
  painter.end();
  if (picture.backdrop.isValid()) {
    // Composed as a panel composed it on screen: the transparent rendering over the colour.
    QImage opaque(device, QImage::Format_RGB32);
    opaque.fill(picture.backdrop);
    QPainter over(&opaque);
    over.drawImage(0, 0, image);
    over.end();
    image = std::move(opaque);
  }
  image.setDevicePixelRatio(dpr);
  return image;
}

bool SavePrerendered(const QImage& premultiplied, const QString& path) {
  if (!premultiplied.hasAlphaChannel())
    return premultiplied.save(path, "PNG");
  QImage stored = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return stored.reinterpretAsFormat(QImage::Format_ARGB32) && stored.save(path, "PNG");
}

QImage LoadPrerendered(const QString& path, qreal dpr) {
  QImage stored(path);
  if (stored.isNull())
    return {};
  if (!stored.hasAlphaChannel()) {
    stored = std::move(stored).convertToFormat(QImage::Format_RGB32);
    stored.setDevicePixelRatio(dpr);
    return stored;
  }
  stored = std::move(stored).convertToFormat(QImage::Format_ARGB32);
  if (!stored.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied))
    return {};
  stored.setDevicePixelRatio(dpr);
  return stored;
}

bool HasCopy(const Picture& picture, int scale) {
  switch (picture.copies) {
    case Copies::none:
      return false;
    case Copies::oneOnly:
      return scale == 1;
    case Copies::oneAndTwo:
    case Copies::onFaceSheet:
      return scale == 1 || scale == 2;
  }
  return false;
}

QString CopyPath(const QString& name, int scale) {
  return QStringLiteral(":/prerendered/%1@%2x.png").arg(name).arg(scale);
}

QString FaceSheetPath(int scale) {
  return CopyPath(QStringLiteral("faces"), scale);
}

QImage RenderFaceSheet(int scale) {
  const QSize face = kFaceSize * scale;
  QImage sheet(face.width() * kFaces, face.height(), QImage::Format_ARGB32_Premultiplied);
  for (int pair = 1; pair <= kFaces; ++pair) {
    const QImage one = RenderPicture(*FindPicture(FacePictureName(pair)), scale);
    if (one.size() != face)
      return {};
    for (int y = 0; y < face.height(); ++y) {
      std::copy_n(reinterpret_cast<const QRgb*>(one.constScanLine(y)), face.width(),
                  reinterpret_cast<QRgb*>(sheet.scanLine(y)) + (pair - 1) * face.width());
    }
  }
  sheet.setDevicePixelRatio(scale);
  return sheet;
}

QImage FaceFromSheet(const QImage& sheet, int pair) {
  const int scale = qRound(sheet.devicePixelRatio());
  const QSize face = kFaceSize * scale;
  if (pair < 1 || pair > kFaces || sheet.size() != QSize(face.width() * kFaces, face.height()))
    return {};
  QImage one = sheet.copy(QRect(QPoint((pair - 1) * face.width(), 0), face));
  one.setDevicePixelRatio(scale);
  return one;
}

}  // namespace twinlark::artwork
