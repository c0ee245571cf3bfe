#include "assets/artwork.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "assets/pictures.h"

#ifndef Q_OS_WIN
#include "assets/drawing.h"
#include "assets/picture_disk_cache.h"
#endif

namespace twinlark::artwork {
namespace {

constexpr QPoint kCursorHotSpot{5, 0};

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

#ifndef Q_OS_WIN
// Rendered, not yet in the cache.
std::vector<DrawnCopy>& Unstored() {
  static std::vector<DrawnCopy> unstored;
  return unstored;
}

// A picture without a copy of the game's own at dpr (or whose copy cannot be read): the copy
// kept in the user's cache, else a fresh rendering, kept for the cache.
QImage DrawnPicture(const Picture& picture, qreal dpr, bool copied) {
  if (!copied) {
    const QImage kept = ReadCachedCopy(picture, dpr);
    if (!kept.isNull())
      return kept;
  }
  QImage drawn = RenderPicture(picture, dpr);
  if (!copied && !drawn.isNull())
    Unstored().push_back({&picture, dpr, drawn});
  return drawn;
}
#endif

// The copy rendered at build time where there is one, pixel for pixel what rendering gives;
// else, where the game draws (not on Windows), the picture drawn.
QImage PictureImage(const QString& name, qreal dpr) {
  const Picture* picture = FindPicture(name);
  if (picture == nullptr)
    return {};
  // The faces' copies lie on their sheet, which Face reads.
  const std::optional<qreal> ratio = CopyRatioFor(dpr);
  const bool copied = ratio && picture->copies != Copies::onFaceSheet && HasCopy(*picture, *ratio);
  if (copied) {
    const QImage kept = LoadPrerendered(CopyPath(name, *ratio), *ratio);
    if (!kept.isNull())
      return AtRatio(kept, picture->logical, dpr);
  }
#ifdef Q_OS_WIN
  return {};
#else
  return DrawnPicture(*picture, dpr, copied);
#endif
}

QPixmap PicturePixmap(const QString& name, qreal dpr) {
  QPixmap pixmap = QPixmap::fromImage(PictureImage(name, dpr));
  pixmap.setDevicePixelRatio(dpr);
  return pixmap;
}

// The smallest of the window icon's sizes that covers `size`, else the largest.
int IconSideFor(const QSize& size) {
  for (const int side : AppIconSides()) {
    if (side * side >= size.width() * size.height())
      return side;
  }
  return AppIconSides().back();
}

// The window icon's sizes, each read when the window system asks for it and not kept, so that
// the large ones hold no memory once the window has its icon. Asked for another size, it gives
// what an icon of the six pixmaps gives: the nearest size that covers it, scaled down.
class AppIconEngine final : public QIconEngine {
 public:
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QPixmap picture = PicturePixmap(AppIconName(IconSideFor(size)), 1);
    const QSize fit = actualSize(size, QIcon::Normal, QIcon::Off);
    return picture.size() == fit
               ? picture
               : picture.scaled(fit, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = IconSideFor(size);
    QSize actual(side, side);
    if (side > size.width() || side > size.height())
      actual.scale(size, Qt::KeepAspectRatio);
    return actual;
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : AppIconSides())
      sizes.append(QSize(side, side));
    return sizes;
  }

  QIconEngine* clone() const override { return new AppIconEngine; }
  QString key() const override { return QStringLiteral("twinlark-app-icon"); }
};

}  // namespace

QPixmap Face(int pair, qreal dpr) {
  if (pair < 1 || pair > kFaceCount)
    return {};
  FaceSet& faces = FaceCache()[dpr];
  QPixmap& kept = faces[static_cast<std::size_t>(pair - 1)];
  if (const std::optional<qreal> ratio = CopyRatioFor(dpr); kept.isNull() && ratio) {
    // The sheet is read once for all the faces of this ratio.
    const QImage sheet = LoadPrerendered(SheetPath(Sheet::faces, *ratio), *ratio);
    for (int other = 1; other <= kFaceCount; ++other) {
      QPixmap& face = faces[static_cast<std::size_t>(other - 1)];
      if (face.isNull()) {
        face = QPixmap::fromImage(AtRatio(FaceFromSheet(sheet, other), kFaceSize, dpr));
        face.setDevicePixelRatio(dpr);
      }
    }
  }
  if (kept.isNull())
    kept = PicturePixmap(FacePictureName(pair), dpr);
  return kept;
}

QPixmap Cover(int style, bool hover, qreal dpr) {
  if (style < 0 || style >= kCoverStyles)
    return {};
  return PicturePixmap(CoverName(style, hover), dpr);
}

QPixmap Background(qreal dpr) {
  return PicturePixmap(QStringLiteral("background"), dpr);
}

QPixmap PanelIcon(qreal dpr) {
  return PicturePixmap(QStringLiteral("panel_icon"), dpr);
}

QIcon AppIcon() {
  return QIcon(new AppIconEngine);
}

#ifndef Q_OS_WIN
bool HasUnstoredCopies() {
  return !Unstored().empty();
}

void StoreRenderedCopies() {
  static const bool swept = [] {
    SweepCachedCopies();
    return true;
  }();
  Q_UNUSED(swept);
  KeepCachedCopies(std::exchange(Unstored(), {}));
}
#endif

QCursor LinkCursor(qreal dpr) {
  const QPixmap pixmap = PicturePixmap(QStringLiteral("link_cursor"), dpr);
  // Qt 6.4's X11 backend hands the hot spot to the server as it is, in the pixmap's device
  // pixels; the other backends scale it by the pixmap's ratio themselves.
  const qreal scale = QGuiApplication::platformName() == QLatin1String("xcb") ? dpr : 1.0;
  return QCursor(pixmap, qRound(kCursorHotSpot.x() * scale), qRound(kCursorHotSpot.y() * scale));
}

}  // namespace twinlark::artwork
