#include "assets/artwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QString>
#include <QSvgRenderer>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace twinlark::artwork {
namespace {

constexpr QSize kFaceSize{33, 33};
constexpr QSize kCoverSize{32, 32};
constexpr QSize kBackgroundSize{375, 288};
constexpr QSize kIconSize{32, 32};
constexpr QSize kCursorSize{32, 32};
constexpr QPoint kCursorHotSpot{5, 0};
// The desktop icon is face 28's tile without the margin the board needs, so that the bird stays
// as large as it can in a 16 px title bar.
constexpr QRectF kIconView{1, 1, 30, 30};
constexpr std::array kAppIconSizes{16, 32, 48, 64, 128, 256};

QString FacePath(int pair) {
  return QStringLiteral(":/artwork/faces/face%1.svg").arg(pair, 2, 10, QLatin1Char('0'));
}

QString CoverPath(int style, bool hover) {
  return QStringLiteral(":/artwork/covers/cover%1_%2.svg")
      .arg(style)
      .arg(hover ? QStringLiteral("hover") : QStringLiteral("normal"));
}

// Kept per device pixel ratio: a screen change brings a second set, never a rescaled one.
using FaceSet = std::array<QPixmap, kFaceCount>;

std::map<qreal, FaceSet>& FaceCache() {
  static std::map<qreal, FaceSet> cache;
  static const bool registered = [] {
    // Pixmaps must go before the application does.
    qAddPostRoutine([] { FaceCache().clear(); });
    return true;
  }();
  Q_UNUSED(registered);
  return cache;
}

// `view` picks a part of the source's canvas to fill the picture; empty for the whole canvas.
QImage RenderImage(const QString& resource, QSize logical, qreal dpr, const QRectF& view = {}) {
  const QSize device(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
  QImage image(device, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(resource);
  if (!view.isEmpty())
    renderer.setViewBox(view);
  if (!renderer.isValid())
    return {};
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(device)));
  painter.end();
  image.setDevicePixelRatio(dpr);
  return image;
}

QPixmap Render(const QString& resource, QSize logical, qreal dpr, const QRectF& view = {}) {
  QPixmap pixmap = QPixmap::fromImage(RenderImage(resource, logical, dpr, view));
  pixmap.setDevicePixelRatio(dpr);
  return pixmap;
}

}  // namespace

QPixmap Face(int pair, qreal dpr) {
  if (pair < 1 || pair > kFaceCount)
    return {};
  QPixmap& kept = FaceCache()[dpr][static_cast<std::size_t>(pair - 1)];
  if (kept.isNull())
    kept = Render(FacePath(pair), kFaceSize, dpr);
  return kept;
}

QPixmap Cover(int style, bool hover, qreal dpr) {
  if (style < 0 || style >= kCoverStyles)
    return {};
  return Render(CoverPath(style, hover), kCoverSize, dpr);
}

QPixmap Background(qreal dpr) {
  return Render(QStringLiteral(":/artwork/background.svg"), kBackgroundSize, dpr);
}

QPixmap PanelIcon(qreal dpr) {
  return Render(FacePath(kFaceCount), kIconSize, dpr);
}

QIcon AppIcon() {
  QIcon icon;
  for (const int side : kAppIconSizes)
    icon.addPixmap(Render(FacePath(kFaceCount), {side, side}, 1, kIconView));
  return icon;
}

QImage AppIconImage(int side) {
  if (side < 1)
    return {};
  return RenderImage(FacePath(kFaceCount), {side, side}, 1, kIconView);
}

QByteArray AppIconSource() {
  QFile file(FacePath(kFaceCount));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  QString source = QString::fromUtf8(file.readAll());
  // Only the root element's size and canvas change: they become the icon's view.
  const qsizetype rootEnd = source.indexOf(u'>', source.indexOf(QStringLiteral("<svg")));
  if (rootEnd < 0)
    return {};
  QString root = source.left(rootEnd);
  const QString side = QString::number(kIconView.width());
  root.replace(QRegularExpression(QStringLiteral(R"((?<=\s)width="[^"]*")")),
               QStringLiteral(R"(width="%1")").arg(side));
  root.replace(QRegularExpression(QStringLiteral(R"((?<=\s)height="[^"]*")")),
               QStringLiteral(R"(height="%1")").arg(side));
  root.replace(QRegularExpression(QStringLiteral(R"((?<=\s)viewBox="[^"]*")")),
               QStringLiteral(R"(viewBox="%1 %2 %3 %4")")
                   .arg(kIconView.x())
                   .arg(kIconView.y())
                   .arg(kIconView.width())
                   .arg(kIconView.height()));
  return (root + source.mid(rootEnd)).toUtf8();
}

QCursor LinkCursor(qreal dpr) {
  const QPixmap pixmap = Render(QStringLiteral(":/artwork/link_cursor.svg"), kCursorSize, dpr);
  // Qt 6.4's X11 backend hands the hot spot to the server as it is, in the pixmap's device
  // pixels; the other backends scale it by the pixmap's ratio themselves.
  const qreal scale = QGuiApplication::platformName() == QLatin1String("xcb") ? dpr : 1.0;
  return QCursor(pixmap, qRound(kCursorHotSpot.x() * scale), qRound(kCursorHotSpot.y() * scale));
}

}  // namespace twinlark::artwork
