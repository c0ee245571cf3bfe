#include "assets/found_mark.h"

#include <QImage>
#include <optional>

#include "assets/artwork.h"
#include "assets/pictures.h"

#ifndef Q_OS_WIN
#include "assets/drawing.h"
#endif

namespace twinlark::artwork {
namespace {

// Drawn from the face's source where the game draws; on Windows cut from the found faces'
// sheet of the copies' ratio.
QImage FoundFaceImage(int pair, qreal dpr) {
#ifdef Q_OS_WIN
  const std::optional<qreal> ratio = CopyRatioFor(dpr);
  const QImage sheet = LoadPrerendered(SheetPath(Sheet::foundFaces, *ratio), *ratio);
  return AtRatio(FaceFromSheet(sheet, pair), kFaceSize, dpr);
#else
  return RenderFoundFace(pair, dpr);
#endif
}

}  // namespace

QPixmap FoundFace(int pair, qreal dpr) {
  if (pair < 1 || pair > kFaceCount)
    return {};
  const QImage image = FoundFaceImage(pair, dpr);
  if (image.isNull())
    return {};
  QPixmap found = QPixmap::fromImage(image);
  found.setDevicePixelRatio(dpr);
  return found;
}

}  // namespace twinlark::artwork
