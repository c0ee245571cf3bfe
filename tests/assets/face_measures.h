#pragma once

#include <QColor>
#include <QImage>
#include <vector>

namespace twinlark::artwork::testing {

// The glyph of a face: the pixels inside the tile that stand out from the tile's colour.
struct GlyphMask {
  int width = 0;
  int height = 0;
  std::vector<bool> set;
  QColor fill;  // the colour most of the glyph's pixels have
};

GlyphMask GlyphOf(const QImage& face);

// Intersection over union of two masks of the same size; 0 when both are empty.
double ShapeIoU(const GlyphMask& a, const GlyphMask& b);

// Largest difference of one channel between two colours, 0..255.
int ColourDistance(const QColor& a, const QColor& b);

// Share of the tile's opaque pixels whose colour is none of the picture's own flat colours,
// that is, the blend pixels along edges. `flats` comes from a true render of the picture.
std::vector<QRgb> FlatColours(const QImage& image, double min_share);
double IntermediateShare(const QImage& image, const std::vector<QRgb>& flats);

}  // namespace twinlark::artwork::testing
