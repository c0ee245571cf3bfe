#pragma once

#include <QImage>
#include <QRect>

namespace twinlark {

// The stretched copy of the face painter: src of from, scaled by nearest neighbour into dest of
// to, opaque; both images 32 bits per pixel. Sizes of zero or less paint nothing; the rest is
// clipped to the surface. A source that does not hold src whole, a strip that failed to decode
// for one, paints nothing either.
void StretchCopy(QImage& to, const QRect& dest, const QImage& from, const QRect& src);

}  // namespace twinlark
