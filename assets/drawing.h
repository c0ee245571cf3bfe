#pragma once

#include <QByteArray>
#include <QImage>

#include "assets/pictures.h"

// Drawing the pictures from their vector sources. The game on Windows has no drawing of its
// own: this build's tools draw its copies at every ratio it needs.
namespace twinlark::artwork {

// The picture rendered from its source at logical size × dpr, premultiplied (opaque RGB32 for a
// picture with a backdrop), with that device pixel ratio set; a null image when the source
// cannot be read or the image cannot be had (short of memory). sourceText, when given, is drawn
// in place of the source's own text.
QImage RenderPicture(const Picture& picture, qreal dpr, const QByteArray& sourceText = {});

// Face pair (1..28) as it shows once its pair is found: a pale green tile inside a dark green
// ring in place of the cream tile and its light edge, the picture on it as on the open face.
QImage RenderFoundFace(int pair, qreal dpr);

// The 28 faces at ratio side by side in pair order, each at its device size; null when one of
// them, or the sheet, cannot be had.
QImage RenderFaceSheet(Sheet sheet, qreal ratio);

// The desktop icon for the files a system installs: a side × side image, and the vector source
// framed as the window's icon is. Neither needs a QGuiApplication.
QImage AppIconImage(int side);
QByteArray AppIconSource();

}  // namespace twinlark::artwork
