/*
 * Scales a piece of one 32-bit image into another by picking source pixels, with no blending. The
 * source column for each destination column is worked out once and reused for every row.
 */
#include "xpcmdbutton/stretch_copy.h"

#include <QRgb>
#include <vector>

namespace twinlark {

// Each destination pixel takes the source pixel under its centre.
void StretchCopy(QImage& to, const QRect& dest, const QImage& from, const QRect& src) {
  if (dest.width() <= 0 || dest.height() <= 0 || src.isEmpty() || from.depth() != 32 ||
      !from.rect().contains(src) || to.depth() != 32) {
    return;
  }
  // Clipping limits only the loops; the mapping still uses dest, so a piece cut off at the edge
  // keeps its scale.
  const QRect clip = dest & to.rect();
  if (clip.isEmpty())
    return;
  std::vector<int> columns(std::size_t(clip.width()));
  for (int x = clip.left(); x <= clip.right(); ++x) {
    // Stretching 2 source columns to 4, offsets 0 to 3 give 2/8, 6/8, 10/8 and 14/8, so columns 0,
    // 0, 1, 1.
    columns[std::size_t(x - clip.left())] =
        src.x() + ((2 * (x - dest.x()) + 1) * src.width()) / (2 * dest.width());
  }
  for (int y = clip.top(); y <= clip.bottom(); ++y) {
    const int sy = src.y() + ((2 * (y - dest.y()) + 1) * src.height()) / (2 * dest.height());
    const auto* in = reinterpret_cast<const QRgb*>(from.constScanLine(sy));
    auto* out = reinterpret_cast<QRgb*>(to.scanLine(y)) + clip.left();
    for (const int sx : columns)
      *out++ = in[sx];
  }
}

}  // namespace twinlark
