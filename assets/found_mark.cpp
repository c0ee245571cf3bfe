#include "assets/found_mark.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include "assets/artwork.h"

namespace twinlark::artwork {
namespace {

// Every face's tile, as its source draws it, and the found pair's tile: the ring lies over the
// same pixels as the light edge, so the picture inside keeps its place and its colours.
constexpr char kOpenTile[] =
    R"(<rect x="1.5" y="1.5" width="29" height="29" rx="5" fill="#F7F4EE" stroke="#CFC7B8" )"
    R"(stroke-width="1"/>)";
constexpr char kFoundTile[] =
    R"(<rect x="2" y="2" width="28" height="28" rx="4.5" fill="#DCEBD8" stroke="#1F6B2E" )"
    R"(stroke-width="2"/>)";

}  // namespace

QPixmap FoundFace(int pair, qreal dpr) {
  if (pair < 1 || pair > kFaceCount)
    return {};
  QFile source(QStringLiteral(":/artwork/faces/face%1.svg").arg(pair, 2, 10, QLatin1Char('0')));
  if (!source.open(QIODevice::ReadOnly))
    return {};
  QByteArray svg = source.readAll();
  svg.replace(kOpenTile, kFoundTile);
  QSvgRenderer renderer(svg);
  if (!renderer.isValid())
    return {};
  const QSize device(qRound(33 * dpr), qRound(33 * dpr));
  QImage image(device, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
  }
  QPixmap found = QPixmap::fromImage(image);
  found.setDevicePixelRatio(dpr);
  return found;
}

}  // namespace twinlark::artwork
