/*
 * Renders the vector sources into pixels: one picture, a face on the found pair's tile, or all the
 * faces in one strip. RenderPicture is the core; a found face hands it altered source text, and
 * the strip is filled from its results. The drawing is done in device pixels, and the ratio is set
 * on the finished image. Failures come back as a null image, or as empty bytes for the icon's
 * source.
 */
#include "assets/drawing.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QRgb>
#include <QString>
#include <QSvgRenderer>
#include <algorithm>

#include "assets/artwork.h"

namespace twinlark::artwork {
namespace {

// Every face's tile, as its source draws it, and the found pair's tile: the ring lies over the
// same pixels as the light edge, so the picture inside keeps its place and its colours.
constexpr char kOpenTile[] =
    R"(<rect x="1.5" y="1.5" width="29" height="29" rx="5" fill="#F7F4EE" stroke="#CFC7B8" )"
    R"(stroke-width="1"/>)";
// Both outer edges run from 1 to 31: 1.5 less half of 1, and 2 less half of 2. The outer corner
// radius is 5.5 in both.
constexpr char kFoundTile[] =
    R"(<rect x="2" y="2" width="28" height="28" rx="4.5" fill="#DCEBD8" stroke="#1F6B2E" )"
    R"(stroke-width="2"/>)";

}  // namespace

QImage RenderPicture(const Picture& picture, qreal dpr, const QByteArray& sourceText) {
  const QSize device = DeviceSize(picture.logical, dpr);
  // A picture with a canvas is scaled to that canvas, and what falls outside the image is cut off.
  const QSize drawn = picture.canvas.isEmpty() ? device : DeviceSize(picture.canvas, dpr);
  QImage image(device, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull())
    return {};
  // A new QImage holds undefined pixels, and the drawing blends over them.
  image.fill(Qt::transparent);
  QSvgRenderer renderer;
  if (sourceText.isEmpty())
    renderer.load(SourceAt(picture, dpr));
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
    if (opaque.isNull())
      return {};
    opaque.fill(picture.backdrop);
    QPainter over(&opaque);
    over.drawImage(0, 0, image);
    over.end();
    image = std::move(opaque);
  }
  // Set last: with the ratio set earlier, the painters above would scale their device-pixel
  // coordinates again.
  image.setDevicePixelRatio(dpr);
  return image;
}

QImage RenderFoundFace(int pair, qreal dpr) {
  const Picture* face =
      pair >= 1 && pair <= kFaceCount ? FindPicture(FacePictureName(pair)) : nullptr;
  if (face == nullptr)
    return {};
  QFile source(face->source);
  if (!source.open(QIODevice::ReadOnly))
    return {};
  QByteArray svg = source.readAll();
  // Matches byte for byte, so kOpenTile must follow the face sources exactly; a source without
  // that text is rendered unchanged.
  svg.replace(kOpenTile, kFoundTile);
  return RenderPicture(*face, dpr, svg);
}

QImage RenderFaceSheet(Sheet kind, qreal ratio) {
  const QSize face = DeviceSize(kFaceSize, ratio);
  QImage sheet(face.width() * kFaceCount, face.height(), QImage::Format_ARGB32_Premultiplied);
  if (sheet.isNull())
    return {};
  for (int pair = 1; pair <= kFaceCount; ++pair) {
    const QImage one = kind == Sheet::faces
                           ? RenderPicture(*FindPicture(FacePictureName(pair)), ratio)
                           : RenderFoundFace(pair, ratio);
    // The row copy below relies on this size, so one failed face gives up the whole sheet.
    if (one.size() != face)
      return {};
    for (int y = 0; y < face.height(); ++y) {
      // Copies pixels without blending. At ratio 1, face 3 starts at column 2 × 33 = 66.
      std::copy_n(reinterpret_cast<const QRgb*>(one.constScanLine(y)), face.width(),
                  reinterpret_cast<QRgb*>(sheet.scanLine(y)) + (pair - 1) * face.width());
    }
  }
  sheet.setDevicePixelRatio(ratio);
  return sheet;
}

QImage AppIconImage(int side) {
  if (side < 1)
    return {};
  return RenderPicture(AppIconPicture(side), 1);
}

QByteArray AppIconSource() {
  QFile file(FaceSource(kFaceCount));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QString source = QString::fromUtf8(file.readAll());
  // Only the root element's size and canvas change: they become the icon's view.
  const qsizetype rootEnd = source.indexOf(u'>', source.indexOf(QStringLiteral("<svg")));
  if (rootEnd < 0)
    return {};
  // Cutting at the root's end keeps the replacements off the shapes' own widths and heights. The
  // whitespace required before each name keeps `width` from matching inside `stroke-width`.
  QString root = source.left(rootEnd);
  const QString side = QString::number(kAppIconView.width());
  root.replace(QRegularExpression(QStringLiteral(R"((?<=\s)width="[^"]*")")),
               QStringLiteral(R"(width="%1")").arg(side));
  root.replace(QRegularExpression(QStringLiteral(R"((?<=\s)height="[^"]*")")),
               QStringLiteral(R"(height="%1")").arg(side));
  root.replace(QRegularExpression(QStringLiteral(R"((?<=\s)viewBox="[^"]*")")),
               QStringLiteral(R"(viewBox="%1 %2 %3 %4")")
                   .arg(kAppIconView.x())
                   .arg(kAppIconView.y())
                   .arg(kAppIconView.width())
                   .arg(kAppIconView.height()));
  return (root + source.mid(rootEnd)).toUtf8();
}

}  // namespace twinlark::artwork
