#include "assets/found_mark.h"

#include <QByteArray>
#include <QFile>
#include <QImage>

#include "assets/artwork.h"
#include "assets/pictures.h"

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
  const Picture* face =
      pair >= 1 && pair <= kFaceCount ? FindPicture(FacePictureName(pair)) : nullptr;
  if (face == nullptr)
    return {};
  QFile source(face->source);
  if (!source.open(QIODevice::ReadOnly))
    return {};
  QByteArray svg = source.readAll();
  svg.replace(kOpenTile, kFoundTile);
  const QImage image = RenderPicture(*face, dpr, svg);
  if (image.isNull())
    return {};
  QPixmap found = QPixmap::fromImage(image);
  found.setDevicePixelRatio(dpr);
  return found;
}

}  // namespace twinlark::artwork
